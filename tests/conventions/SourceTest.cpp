// The mistakes that a compiler cannot see, looked for in the text of the sources.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Line {
    std::string file;
    std::string text;

    std::string folder() const { return file.substr(0, file.find('/')); }
};

using Lines = std::vector<Line>;
using Complaints = std::vector<std::string>;

Lines gameSources()
{
    Lines lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp")
            continue;
        const std::string file = entry.path().lexically_relative(SOURCE_FOLDER);
        std::ifstream stream(entry.path());
        bool wrapped = false;
        for (std::string text; std::getline(stream, text);) {
            // A parameter list that is wrapped counts as one line.
            std::string& line = wrapped ? lines.back().text : lines.emplace_back(Line{file}).text;
            line += text.substr(0, text.find("//"));
            wrapped = line.ends_with(',') && std::ranges::count(line, '(') > std::ranges::count(line, ')');
        }
    }
    return lines;
}

/// Calls `found(line, match)` for each line that holds `hint` and matches; the hint spares most lines the regex.
template <class Found>
void search(const Lines& lines, std::string_view hint, const char* pattern, Found found)
{
    const std::regex expression(pattern);
    std::smatch match;
    for (const Line& line : lines)
        if (line.text.find(hint) != std::string::npos && std::regex_search(line.text, match, expression))
            found(line, match);
}

/// A plain virtual hook is fine as long as no message bears its name.
Complaints unfindableMethods(const Lines& lines)
{
    std::set<std::string> handlers;
    search(lines, "PL_", R"(PL_(MESSAGE|CALLBACK)\((\w+),)", [&](const Line&, const std::smatch& match) {
        handlers.insert((match[1] == "MESSAGE" ? "on" : "") + match.str(2));
    });
    // The state event of this name is not the life-cycle callback.
    handlers.erase("onRelease");

    Complaints complaints;
    search(lines, "on",
           R"(^\s+(virtual )?(?!return|else)[\w:<>*&]+ (on[A-Z]\w*|\$\w+_on\w+)\((?!.*\b(override|final)\b))",
           [&](const Line& line, const std::smatch& match) {
               const bool isHook = match[1].matched && !handlers.contains(match[2]) && match.str(2)[0] != '$';
               if (!isHook && line.folder() != "platform")
                   complaints.push_back(line.file + ": " + match.str(2));
           });
    return complaints;
}

Complaints statesThatNameNothing(const Lines& lines)
{
    std::set<std::string> states;
    const auto declare = [&](const Line&, const std::smatch& match) { states.insert(match[1]); };
    search(lines, "PL_METHOD", R"(\$(\w+)_on[A-Z])", declare);
    search(lines, "PL_STATE", R"(PL_STATE\((\w+)\))", declare);

    Complaints complaints;
    search(lines, "$", R"re(\$(?:activate|queue|group)(?:\(|, )"(\w+)")re",
           [&](const Line& line, const std::smatch& match) {
               if (!states.contains(match[1]))
                   complaints.push_back(line.file + ": " + match.str(1));
           });
    return complaints;
}

/// A class that code makes by name is named once, in a `plClassName`, where the tests can hold it against the factory.
Complaints classNamesOutsideTheCatalogue(const Lines& lines)
{
    Complaints complaints;
    search(lines, "\"", R"re("[a-z]+(\.[a-z]\w*)*\.([A-Z]\w*)?")re", [&](const Line& line, const std::smatch& match) {
        const bool declared =
            line.text.find("plClassName") != std::string::npos || line.text.find("plPackage") != std::string::npos;
        if (!declared && line.text.find(".tessarind.") == std::string::npos)
            complaints.push_back(line.file + ": " + match.str(0));
    });
    return complaints;
}

Complaints includesThatPointUp(const Lines& lines)
{
    const std::map<std::string, int> heights{{"platform", 0}, {"playloom", 1}, {"lumaform", 1}, {"assets", 2},
                                             {"core", 2},     {"game", 3},     {"gui", 4}};
    Complaints complaints;
    search(lines, "#include", R"(#include ["<](SDL|\w+(?=/)))", [&](const Line& line, const std::smatch& match) {
        const auto from = heights.find(line.folder());
        const auto to = heights.find(match[1]);
        if (match[1] == "SDL" ? line.folder() != "platform"
                              : from != heights.end() && to != heights.end() && to->second > from->second)
            complaints.push_back(line.file + ": " + match.str(1));
    });
    return complaints;
}

TEST(Sources, EveryHandlerAndStateMethodIsFindable)
{
    EXPECT_THAT(unfindableMethods({{"a", "PL_MESSAGE(Feed, void());"},
                                   {"a", "    void onHurt();"},
                                   {"a", "    void $walk_onEnter() {}"},
                                   {"a", "    virtual void onFeed();"},
                                   {"a", "    virtual void onHook();"},
                                   {"a", "    void onFeed() override;"}}),
                ElementsAre("a: onHurt", "a: $walk_onEnter", "a: onFeed"));
    EXPECT_THAT(unfindableMethods(gameSources()), IsEmpty());
}

TEST(Sources, EveryStateThatIsEnteredIsDeclared)
{
    EXPECT_THAT(statesThatNameNothing({{"a", "PL_METHOD(void, $walk_onEnter)();"},
                                       {"a", R"($activate("walk");)"},
                                       {"a", R"(action().delayF(1, &Self::$activate, "wlak");)"}}),
                ElementsAre("a: wlak"));
    EXPECT_THAT(statesThatNameNothing(gameSources()), IsEmpty());
}

TEST(Sources, EveryClassNameThatCodeWritesIsInTheCatalogue)
{
    EXPECT_THAT(classNamesOutsideTheCatalogue({{"a", R"(const plClassName hud{"gui.game.HUD");)"},
                                               {"a", R"(create("gui.game.HUD");)"},
                                               {"a", R"(find("game.enemies." + name);)"},
                                               {"a", R"(load("tutorials.xml");)"}}),
                ElementsAre(R"(a: "gui.game.HUD")", R"(a: "game.enemies.")"));
    EXPECT_THAT(classNamesOutsideTheCatalogue(gameSources()), IsEmpty());
}

TEST(Sources, IncludesPointDownAndOnlyThePlatformKnowsSdl)
{
    EXPECT_THAT(includesThatPointUp({{"core/a", R"(#include "game/b.h")"}, {"gui/a", "#include <SDL.h>"}}),
                ElementsAre("core/a: game", "gui/a: SDL"));
    EXPECT_THAT(includesThatPointUp(gameSources()), IsEmpty());
}

} // namespace
