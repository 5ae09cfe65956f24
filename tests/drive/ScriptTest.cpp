/*
 * Runs short drive scripts through a real driver and judges them by the text they leave. The
 * helper run() gives the driver and the script runner one stream, and adds the message of a
 * ScriptError at its end, so a test can check the trace and the failure in one string.
 */
#include "drive/Script.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>
#include <sstream>

using namespace testing;

namespace {

/// The trace of the script, followed by its error if it has one.
std::string run(const std::string& text)
{
    std::istringstream script(text);
    std::ostringstream out;
    drive::Driver driver({}, &out);
    try {
        drive::runScript(driver, script, out);
    } catch (const drive::ScriptError& error) {
        out << error.what();
    }
    return out.str();
}

TEST(Script, StopsAtABadLineAndNamesIt)
{
    const std::pair<std::string, std::string> cases[] = {
        {"jump 1 2", "there is no such step"},
        {"tap 1", "an argument is missing"},
        {"tap 1 2 3", "too many arguments"},
        {"wait -5", "-5 is not a number that fits here"},
        {"resize 0 nan", "0 is not a number that fits here"},
        {"focus maybe", "the focus is either on or off"},
        {"until Doomsday 100", "no Doomsday within 100 ms"},
    };
    for (const auto& [line, error] : cases)
        EXPECT_THAT(run(fmt::format("# comment\n\n{}\nwait 1", line)),
                    EndsWith(fmt::format("line 3, \"{}\": {}", line, error)));
}

TEST(Script, UntilHearsTheLastInputsOwnMessagesEachOnce)
{
    // The resize sends both messages, and a limit of 0 ms leaves no time for new ones. The second
    // wait for SceneResize fails because the first has used it up.
    EXPECT_THAT(run("resize 640 480\nuntil RefreshScene 0\nuntil SceneResize 0\nuntil SceneResize 0"),
                HasSubstr("line 4"));
}

TEST(Script, ListsEachControlWithAPointInsideItsRectangle)
{
    const std::string listing = run("resize 1366 768\nwait 6000\ncontrols");
    // Groups 1 and 2 are the name and index, 3 and 4 the point, 5 to 8 the left, top, right and
    // bottom edges.
    const std::regex line(R"((\S+) (\d+) at (-?\d+) (-?\d+) in (-?\d+) (-?\d+) (-?\d+) (-?\d+))");
    int profiles = 0;
    for (auto match = std::sregex_iterator(listing.begin(), listing.end(), line); match != std::sregex_iterator();
         ++match) {
        const auto at = [&](int group) { return std::stoi((*match)[group].str()); };
        SCOPED_TRACE((*match)[0].str());
        EXPECT_LT(at(5), at(7));
        EXPECT_LT(at(6), at(8));
        EXPECT_THAT(at(3), AllOf(Ge(at(5)), Le(at(7))));
        EXPECT_THAT(at(4), AllOf(Ge(at(6)), Le(at(8))));
        EXPECT_THAT(at(7), Le(1366));
        EXPECT_THAT(at(8), Le(768));
        profiles += (*match)[1].str().starts_with("ProfileSelect.profile");
    }
    // Also keeps the test from passing on a listing in which no line matched.
    EXPECT_EQ(profiles, 3);
}

TEST(Script, PlaysAlikeEveryTime)
{
    const std::string script = "wait 8000\nkey 192\ntype conheight 7\nkey 13";
    const std::string trace = run(script);
    // The time is still 8000, so the keys and the typing take none of the clock's time.
    EXPECT_THAT(trace, EndsWith("    8000 log   con_height: 7\n"));
    EXPECT_EQ(run(script), trace);
}

} // namespace
