/*
 * Types into the debug console as a keyboard would and compares the lines that it logs in answer.
 * The fixture starts the app, ticks once and opens the console, so each test begins with an open
 * one. A typed line is echoed first and then answered by its command, and both go through the same
 * log that the view shows. The overlays for frame rate and memory are checked here as well.
 */
#include "playloom/debug/Overlays.h"
#include "playloom/debug/plCommandManager.h"
#include "playloom/debug/plConsole.h"
#include "playloom/debug/plLog.h"
#include "support/EngineTest.h"

using namespace testing;

namespace {

using Lines = std::vector<std::string>;

struct Console : EngineTest {
    Console()
    {
        app.start();
        tick();
        press(platform::key::backQuote);
        // A real keyboard sends the character along with the key. It must not end up in the input
        // line, or the echo in enter() would not match.
        host.input().typeText("`");
    }

    void press(int code) { host.input().keyDown(code); }

    /// The lines that follow the echo.
    Lines enter(const std::string& line)
    {
        // Emptied first, so that entry 0 is the echo and the rest is the answer.
        logged.clear();
        host.input().typeText(line);
        press(platform::key::enter);
        EXPECT_EQ(logged.at(0), "> " + line);
        return {logged.begin() + 1, logged.end()};
    }

    static plLog& view() { return plLog::GetInstance(); }
};

TEST_F(Console, AnswersItsCommands)
{
    const std::string rule = "\t----------------------------";
    // The cases run in order on one console and build on each other: the alpha stays 0.5 after "0"
    // and "much" are refused, and the second "debug stats" removes what the first created. A
    // height is cut to a whole number, 20.9 to 20, and wraps at 32 bits: 4294967299 is 2^32 + 3
    // and gives 3. A leading space makes the command name empty.
    const std::pair<std::string, Lines> cases[] = {
        {"help me now", {R"(use "man" for details on commands or list to "list" commands)"}},
        {"list",
         {"\tAvailable Commands", rule, "\tconalpha", "\tcongrow", "\tconheight", "\tdebug", "\thelp", "\tlist",
          "\tman", "\tquit", rule}},
        {"man(help)", {"just type help"}},
        {"man debug", {}},
        {R"(man "help")", {"man what?"}},
        {"quit", {"unable to quit on this platform."}},
        {"congrow", {"fullscreen: true"}},
        {"conalpha(0.5)", {"con_alpha: 0.5"}},
        {"conalpha 0", {"con_alpha: 0.5"}},
        {"conalpha much", {"con_alpha: 0.5"}},
        {"conheight 20.9", {"con_height: 20"}},
        {"conheight tall", {"con_height: 20"}},
        {"conheight 4294967299", {"con_height: 3"}},
        {"debug", {"\tINVALID PARAMETER: options are: 'objects', 'fps', 'memory', and 'stats'"}},
        {"debug objects", {"test ", "\t[class plObjectList] created"}},
        {"debug stats", {"gpu stats ", "\t[class plStats] created"}},
        {"debug stats", {"\t[class plStats] destroyed"}},
        {"fly", {"\tCommand \"fly\" Not Found!"}},
        {" help", {"\tCommand \"\" Not Found!"}},
    };
    for (const auto& [line, answer] : cases)
        EXPECT_EQ(enter(line), answer) << line;
}

TEST_F(Console, PassesFurtherWordsByPositionAndKeepsTheFirstHandlerOfAName)
{
    plCommandManager::add("echo", [](const plCommandCall& call) { return *call.get<std::string>("p2"); });
    plCommandManager::add("echo", nullptr).addParameter("first", plCommand::Type::real);
    EXPECT_THAT(logged, Contains("plCommandManager.Warning: adding duplicate command 'echo'. "));
    // The line splits into 1, b and c, with the gap between the two commas skipped, so the third
    // word is p2. The first handler answers, not the null one added after it.
    EXPECT_THAT(enter("echo (1,, b c)"), ElementsAre("c"));
}

TEST_F(Console, NumbersItsLinesAlsoWhileClosedWhenItTakesNoInput)
{
    pl::shout(msg::ToggleConsole);
    pl::log("unseen");
    host.input().typeText("help");
    press(platform::key::enter);

    // The number equals the count of logged lines, which also shows that the typed "help" logged
    // nothing after "unseen".
    EXPECT_THAT(view().logField().text(), EndsWith("\n      " + std::to_string(logged.size()) + " | unseen \n"));
    EXPECT_EQ(host.stage().hitTest({5, 5}), nullptr);
}

TEST_F(Console, HistoryWrapsThroughAnEmptyEntry)
{
    const auto recalled = [&](int code, int times) {
        Lines shown;
        for (int i = 0; i < times; ++i) {
            press(code);
            shown.push_back(view().inputField().text());
        }
        return shown;
    };
    // With no history yet, there is only the empty entry to recall.
    EXPECT_THAT(recalled(platform::key::up, 1), ElementsAre(""));
    enter("a");
    enter("b");
    // The entries form a ring with one empty entry between the newest and the oldest: going down
    // passes "", a, b and then "" again, going up passes c, b, a, "" and then c.
    EXPECT_THAT(recalled(platform::key::down, 4), ElementsAre("", "a", "b", ""));
    enter("c");
    EXPECT_THAT(recalled(platform::key::up, 5), ElementsAre("c", "b", "a", "", "c"));
}

TEST_F(Console, FollowsTheStageAndScrollsBack)
{
    for (int line = 0; line < 40; ++line)
        pl::log(line);
    host.resize(800, 600);
    EXPECT_EQ(view().logField().localToGlobal({}), platform::Point());
    EXPECT_EQ(view().width(), 800);

    const int last = view().logField().firstVisibleLine();
    // Fifteen lines fit in the view, so at the end of the log the first visible line is the total
    // less 15.
    EXPECT_EQ(last, std::ssize(view().logField().layout().lines) - 15);
    host.input().mouseWheel(3);
    press(platform::key::pageDown);
    // The wheel and the key together leave the view two lines short of the end.
    EXPECT_EQ(view().logField().firstVisibleLine(), last - 2);
}

TEST_F(Console, ASecondOverlayReplacesTheFirstAndShowsTheFrameRate)
{
    const plHandle<plFPS> first = pl::create<plFPS>();
    const plFPS& second = pl::create<plFPS>();
    // Creating the second overlay released the first, which empties the handle.
    EXPECT_FALSE(first);
    EXPECT_EQ(second.field().text(), "0");

    tick(3);
    EXPECT_EQ(second.field().text(), "30");
    EXPECT_EQ(second.field().localToGlobal({}), (platform::Point{1024 - 40, 768 - 20}));
}

TEST(Overlays, MemoryIsCutToTwoDecimals)
{
    // 60112765 / 1048576 is 57.328, which rounding would turn into 57.33.
    EXPECT_EQ(plMemory::describe(60'112'765), "57.32MB");
    EXPECT_EQ(plMemory::describe(60 << 20), "60MB");
}

} // namespace
