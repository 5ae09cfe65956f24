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

/// Each line is read as part of the class that it lies in: the one that a header or a source declares, or the one
/// whose method a source defines, and before any of them the one that the file is named after.
std::vector<std::string> classesOf(const Lines& lines, std::map<std::string, std::string>& bases)
{
    const std::regex declaration(
        R"((?:PL_(?:DECLARE_)?CLASS\((\w+), (\w+)\))|(?:^\s*(?:class|struct) (\w+)(?: final)? : public (\w+)))");
    const std::regex definition(R"(^(?:PL_DEFINE_CLASS\((\w+)\)|\S[^(=;]*\b(\w+)::~?\w+\())");
    std::vector<std::string> classes;
    std::string file;
    std::string current;
    std::smatch match;
    for (const Line& line : lines) {
        if (line.file != file) {
            file = line.file;
            current = std::filesystem::path(file).stem();
        }
        if (std::regex_search(line.text, match, declaration)) {
            const int at = match[1].matched ? 1 : 3;
            current = match[at];
            bases[current] = match[at + 1];
        } else if (std::regex_search(line.text, match, definition)) {
            current = match[1].matched ? match[1] : match[2];
        }
        classes.push_back(current);
    }
    return classes;
}

/// A state that a class enters, leaves, groups or names in a row of a table must be one that it or a base declares.
/// Names given to another object are held against every class, as its type is not in the text.
Complaints statesThatNameNothing(const Lines& lines)
{
    std::map<std::string, std::string> bases;
    const std::vector<std::string> classes = classesOf(lines, bases);
    std::map<std::string, std::set<std::string>> declared;
    std::set<std::string> anywhere;
    const auto each = [&](std::string_view hint, const char* pattern, auto found) {
        const std::regex expression(pattern);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(hint) != std::string::npos)
                for (std::sregex_iterator it(lines[i].text.begin(), lines[i].text.end(), expression), end; it != end;
                     ++it)
                    found(i, *it);
    };
    const auto declare = [&](std::size_t i, const std::smatch& match) {
        declared[classes[i]].insert(match[1]);
        anywhere.insert(match[1]);
    };
    each("PL_METHOD", R"(PL_METHOD\(.*\$(\w+)_on[A-Z])", declare);
    each("PL_STATE", R"(PL_STATE\((\w+)\))", declare);
    // A group is a name that `deactivate` takes too.
    each("$group", R"re(\$group\("\w+", "(\w+)")re", declare);
    each("groupStates", R"re(groupStates\("(\w+)")re", declare);

    const auto inherits = [&](std::string type, const std::string& state) {
        for (std::set<std::string> seen; !type.empty() && seen.insert(type).second; type = bases[type])
            if (declared[type].contains(state))
                return true;
        return false;
    };
    std::map<std::string, std::vector<std::string>> derived;
    for (const auto& [type, base] : bases)
        derived[base].push_back(type);
    // A base may name a state that each class made from it brings.
    const auto knows = [&](const auto& self, const std::string& type, const std::string& state, int depth) -> bool {
        if (inherits(type, state))
            return true;
        const auto below = derived.find(type);
        return depth < 16 && below != derived.end() && std::ranges::all_of(below->second, [&](const std::string& sub) {
                   return self(self, sub, state, depth + 1);
               });
    };
    Complaints complaints;
    const auto check = [&](std::size_t i, const std::smatch& match) {
        const std::string state = match[2];
        const bool another = match[1].length() > 0;
        if (another ? !anywhere.contains(state) : !knows(knows, classes[i], state, 0))
            complaints.push_back(lines[i].file + ": " + state);
    };
    each("$", R"re((\.|->)?\$(?:activate|queue|group|deactivate)(?:\(|, )"(\w+)")re", check);
    each("tate = ", R"re(()\.\w*[sS]tate = "(\w+)")re", check);
    each("groupStates", R"re(groupStates\("\w+", \{([^}]*)\})re", [&](std::size_t i, const std::smatch& list) {
        const std::regex name(R"re(()"(\w+)")re");
        const std::string names = list[1];
        for (std::sregex_iterator it(names.begin(), names.end(), name), end; it != end; ++it)
            check(i, *it);
    });
    return complaints;
}

/// Follows the braces of `text` from `depth`, and answers whether they close: what follows the last brace is outside.
bool closesBraces(const std::string& text, int& depth)
{
    for (const char letter : text) {
        if (letter == '{')
            ++depth;
        else if (letter == '}' && --depth == 0)
            return true;
    }
    return false;
}

/// The structs that have a `plName` member for a state. One without a name is known by the number of the line that
/// closes it, which also begins its table.
std::set<std::string> typesThatCarryAState(const Lines& lines)
{
    const std::regex type(R"(^\s*(?:(?:static|constexpr|const) )*struct (\w*) ?(?:final )?(?:: public [\w:]+ )?\{)");
    const std::regex field(R"(^\s+plName \w*[sS]tate\b)");
    std::set<std::string> carriers;
    std::string current;
    bool carries = false;
    // How deep in the braces of the struct.
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        if (i > 0 && lines[i].file != lines[i - 1].file)
            depth = 0;
        std::smatch match;
        if (depth == 0 && text.find("struct") != std::string::npos && std::regex_search(text, match, type)) {
            current = match[1];
            carries = false;
            // From its opening brace, which may be closed on the same line.
            closesBraces(text.substr(match.position(0) + match.length(0) - 1), depth);
        } else if (depth > 0) {
            carries |= depth == 1 && text.find("plName") != std::string::npos && std::regex_search(text, field);
            if (closesBraces(text, depth) && carries)
                carriers.insert(current.empty() ? std::to_string(i) : current);
        }
    }
    return carriers;
}

/// A row whose type carries a state names its fields, so that `statesThatNameNothing` can find the state. Each
/// complaint names the table, or the single row, that is written by place.
Complaints rowsThatHideAState(const Lines& lines)
{
    const std::set<std::string> carriers = typesThatCarryAState(lines);
    const std::regex start(R"((\w+|^\s*\})(>|, \w+>)? (\w+)(\[\w*\])? = \{(.*))");
    const std::regex positional(R"(^\s*\{\s*(?![.}\s]))");
    Complaints complaints;
    std::string table;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string rows = lines[i].text;
        std::smatch match;
        if (table.empty() && rows.find("= {") != std::string::npos && std::regex_search(rows, match, start) &&
            carriers.contains(match.str(1).ends_with('}') ? std::to_string(i) : match.str(1))) {
            table = match[3];
            // A single row opens with the brace that the match took.
            rows = (match[2].matched || match[4].matched ? "" : "{") + match.str(5);
        }
        if (table.empty())
            continue;
        if (std::regex_search(rows, positional))
            complaints.push_back(lines[i].file + ": " + table);
        if (lines[i].text.find("};") != std::string::npos)
            table.clear();
    }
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

TEST(Sources, EveryStateThatIsNamedIsOneOfItsClass)
{
    const Lines planted{
        {"game/Walker.h", "class Walker : public plElement {"},
        {"game/Walker.h", "    PL_METHOD(void, $walk_onEnter)();"},
        {"game/Walker.h", "    PL_STATE(resting);"},
        {"game/Walker.h", R"(    void onHurt() { $activate("dash"); })"},
        {"game/Sitter.h", "    PL_DECLARE_CLASS(Sitter, plElement);"},
        {"game/Sitter.h", "    PL_METHOD(void, $sit_onEnter)();"},
        {"game/Sitter.cpp", R"(constexpr Pose poses[] = {{.name = "low", .state = "sti"}, {.state = "sit"}};)"},
        {"game/Sitter.cpp", "void Sitter::onStart()"},
        {"game/Sitter.cpp", R"(    $activate("walk");)"},
        {"game/Sitter.cpp", R"(    walker->$activate("walk");)"},
        {"game/Sitter.cpp", R"(    $group("sit", "seat");)"},
        {"game/Sitter.cpp", R"(    $deactivate("seat");)"},
        {"game/Runner.cpp", "class Runner final : public Walker {"},
        {"game/Runner.cpp", R"(    void onStart() override { $activate("walk"); })"},
        {"game/Runner.cpp", "    PL_METHOD(void, $dash_onEnter)() {}"},
        {"game/Runner.cpp", R"(    void onCreate() override { groupStates("legs", {"walk", "dahs"}); })"},
        {"game/Runner.cpp", R"(    void onStop() { action().delayF(1, &Self::$activate, "resting"); })"},
        {"game/Runner.cpp", R"(    void onSit() { action().delayF(1, &Self::$activate, "sit"); })"},
        {"gui/Tabs.h", "    PL_DECLARE_CLASS(Tabs, plElement);"},
        {"gui/Tabs.h", "    PL_METHOD(void, $allUnits_onEnter)() {}"},
        {"gui/Tabs.h", "    PL_METHOD(void, $hideLocks_onEnter)() {}"},
        {"gui/Tabs.cpp", "PL_DEFINE_CLASS(Tabs);"},
        {"gui/Tabs.cpp", "constexpr TabRow column[] = {"},
        {"gui/Tabs.cpp", R"(    {.state = "allUnits",)"},
        {"gui/Tabs.cpp", R"(     .filter = "all"},)"},
        {"gui/Tabs.cpp", R"(    {.state = "showLocks",)"},
        {"gui/Tabs.cpp", R"(     .offState = "hideLocks"},)"},
        {"gui/Tabs.cpp", "};"},
    };
    EXPECT_THAT(statesThatNameNothing(planted),
                ElementsAre("game/Sitter.cpp: walk", "game/Runner.cpp: sit", "game/Sitter.cpp: sti",
                            "gui/Tabs.cpp: showLocks", "game/Runner.cpp: dahs"));
    EXPECT_THAT(statesThatNameNothing(gameSources()), IsEmpty());
}

TEST(Sources, EveryRowThatCarriesAStateNamesItsFields)
{
    const Lines planted{
        {"gui/Tabs.h", "struct IToggle {};"},
        {"gui/Tabs.h", "    struct TabRow {"},
        {"gui/Tabs.h", "        plName binding;"},
        {"gui/Tabs.h", "        bool isToggle() const"},
        {"gui/Tabs.h", "        {"},
        {"gui/Tabs.h", "            return !offState.empty();"},
        {"gui/Tabs.h", "        }"},
        {"gui/Tabs.h", ""},
        {"gui/Tabs.h", "        plName offState = {};"},
        {"gui/Tabs.h", "    };"},
        {"gui/Tabs.h", "    struct Tab {"},
        {"gui/Tabs.h", "        const TabRow* row;"},
        {"gui/Tabs.h", "    };"},
        {"gui/Tabs.cpp", "constexpr TabRow column[] = {"},
        {"gui/Tabs.cpp", R"(    {.binding = "allUnits", .offState = {}},)"},
        {"gui/Tabs.cpp", R"(    {"lockTouch", "hideLocks"},)"},
        {"gui/Tabs.cpp", "};"},
        {"gui/Tabs.cpp", R"(const std::vector<TabRow> more = {{"a", "b"}};)"},
        {"gui/Tabs.cpp", R"(const TabRow one = {"a", "b"};)"},
        {"gui/Tabs.cpp", R"(const TabRow named = {.binding = "a"};)"},
        {"gui/Tabs.cpp", R"(const Tab tabs[] = {{&column[0]}};)"},
        {"gui/Music.cpp", "constexpr struct {"},
        {"gui/Music.cpp", "    plName screen;"},
        {"gui/Music.cpp", "    plName state;"},
        {"gui/Music.cpp", "} music[] = {"},
        {"gui/Music.cpp", R"(    {.screen = "map", .state = "calm"},)"},
        {"gui/Music.cpp", R"(    {"battle", "loud"},)"},
        {"gui/Music.cpp", "};"},
    };
    EXPECT_THAT(rowsThatHideAState(planted),
                ElementsAre("gui/Tabs.cpp: column", "gui/Tabs.cpp: more", "gui/Tabs.cpp: one", "gui/Music.cpp: music"));
    EXPECT_THAT(rowsThatHideAState(gameSources()), IsEmpty());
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
