/*
 * Plays the map room through the running game and judges it by what a player meets: the controls
 * that can be pressed, the texts and pictures shown, the sounds, and the screen that follows.
 * Progress or map data is put in place first, then the room is entered, because entering picks the
 * page and the level from the profile. The current map and level in the profile are the shared
 * state: pressing an open level changes them, and the war room is reached with them.
 */
#include "MapRoomTest.h"

#include "core/Scene.h"
#include "core/data/MapData.h"
#include "drive/Newcomer.h"

#include <fmt/format.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// The helpers are static because they work on the current profile and the pictures on screen, so
// they need the program that SetUp has started.
class Map : public MapRoomTest {
protected:
    /// Without a medal.
    static void win(std::string_view map, int lastLevel)
    {
        // Runs from level 1 upward without gaps. The 9999 is the time in seconds, far too slow for
        // a medal, and the zeros on both sides of it earn none either.
        for (int level = 1; level <= lastLevel; ++level)
            profile().completeLevel(map, pl::toText(level), true, 0, 9999, 0);
    }

    // Levels count from 1 but the controls from 0, so level 1 is mapTouchNode_0.
    static std::string node(int level) { return fmt::format("mapTouchNode_{}", level - 1); }
    static std::size_t marks(std::string_view kind)
    {
        return pictures("maproom", fmt::format("map_lvl_{}", kind)).size();
    }
    static std::string currentLevel() { return profile().currentMapID() + "/" + profile().currentLevelID(); }
    static std::string titleOf(std::string_view map, std::string_view level)
    {
        return std::string(LevelData::find(map, level).title());
    }
    static bool wayIsLocked() { return !pictures("HUDTop", "Forward_LevelLocked").empty(); }

    // Replaces the whole list of maps, so the room has to be entered afterwards to show it.
    static void replaceMaps(std::string_view maps) { replaceData(key::maps_xml, fmt::format("<maps>{}</maps>", maps)); }

    /// A map of one level that needs nothing.
    static std::string smallMap(std::string_view attributes, std::string_view order = "1")
    {
        // The wildcard dependency keeps the level open, so a lock seen on such a map must come
        // from something else, such as its pack. An empty order leaves the node in place but lists
        // no level.
        return fmt::format(R"(<map {}><levelOrder>{}</levelOrder>
            <levelNode id="1" type="swamp"><dependency map="*" level="*"/></levelNode></map>)",
                           attributes, order);
    }
};
PLAYED_BY_MOUSE_AND_BY_TOUCH(Map);

TEST_P(Map, AfterTheFirstVictoryTheTutorialLeadsToTheNextBattle)
{
    launch(device());
    drive::Newcomer player(*game);
    player.startNewGame(1);
    player.playUntil("GameWin");
    player.reach("Victory");
    press("next");
    player.reach("MapRoom");

    for (const char* step : {"[1/3]", "[2/3]", "[3/3]"}) {
        // The press on "next" may fail, hence the ignored result. What counts is that it doesn't
        // leave the map room while a step is showing, which the screen check after the loop
        // confirms.
        EXPECT_THAT(texts(), Contains(testing::EndsWith(step)));
        (void)game->press("next");
        press("okay");
        game->wait(2000);
    }
    ASSERT_EQ(screen(), "MapRoom");
    EXPECT_THAT(texts(), Contains(titleOf("0", "2")));
    press("next");
    awaitScreen("WarRoom");
    EXPECT_EQ(currentLevel(), "0/2");

    // Starting again from the saves shows that the finished tutorial doesn't return and that the
    // selected level was kept.
    boot(device());
    press("profile1");
    awaitScreen("MapRoom");
    EXPECT_FALSE(canPress("okay"));
    EXPECT_EQ(currentLevel(), "0/2");
    EXPECT_EQ(marks("flag"), 1u);
    press("beastiaryTab");
    press("DartGoblin_Standard");
    EXPECT_THAT(texts(), Contains("Dart Goblin"));
    press("prev");
    awaitScreen("ProfileSelect");
}

TEST_P(Map, WonLevelsShowTheirFlagsMedalsAndBestResultsAlsoAfterARestart)
{
    profile().completeLevel("0", "1", true, 1234, 125, 20);
    // Wins level 1 a second time with a worse result, so the texts below also prove that the
    // better one is kept.
    win("0", 3);
    profile().giveLoot(1'234'567);
    start();
    enter();

    EXPECT_EQ(currentLevel(), "0/4");
    // 125 seconds is 2:05, over the limit of 1:05, so level 1 gets two medals but none for time.
    // Of twelve levels, three are won and two open, which leaves seven locked.
    EXPECT_THAT((std::vector{marks("flag"), marks("loot"), marks("kills"), marks("time")}), ElementsAre(3, 1, 1, 0));
    // Of the twelve, the fourth and the first challenge are open.
    EXPECT_THAT((std::vector{marks("standard"), marks("challenge"), marks("locked")}), ElementsAre(6, 3, 7));

    EXPECT_EQ(soundsOf(node(1)), GetParam() ? std::vector<std::string>{} : std::vector<std::string>{"Level_Select"});
    EXPECT_THAT(texts(), IsSupersetOf({"20/20", "1,234/20", "2:05/1:05", "1,234,567", "2"}));
    EXPECT_EQ(pictures("symbols", "badge_loot").size(), 1u);
    EXPECT_THAT(pictures("symbols", "badge_Time"), IsEmpty());
    EXPECT_EQ(marks("selected"), 1u);

    press(node(10));
    EXPECT_EQ(currentLevel(), "0/10");
    EXPECT_THAT(pictures("symbols", "badge_loot"), IsEmpty());
}

TEST_P(Map, ALockedLevelIsDescribedAndChangesNothingElse)
{
    enter();
    EXPECT_THAT(texts(), IsSupersetOf({"0/20", "0:00/1:05"}));

    press(node(2));
    EXPECT_THAT(texts(), Contains(titleOf("0", "2")));
    EXPECT_TRUE(wayIsLocked());
    press("next");
    // Leaves time for a change of screen that must not come.
    game->wait(5000);
    EXPECT_EQ(screen(), "MapRoom");
    EXPECT_EQ(currentLevel(), "0/1");

    press(node(1));
    EXPECT_FALSE(wayIsLocked());
    press("next");
    awaitScreen("WarRoom");
}

TEST_P(Map, PagesTurnBetweenTheEndsAndSurviveAVisitToTheBestiary)
{
    enter();
    EXPECT_EQ(pagination(), "*..>");
    EXPECT_THAT(soundsOf("rightTouch"), ElementsAre("map_transition"));
    EXPECT_EQ(pagination(), "<.*.>");
    press("rightTouch");
    EXPECT_EQ(pagination(), "<..*");
    EXPECT_TRUE(wayIsLocked());
    EXPECT_EQ(currentLevel(), "0/1");

    press(node(5));
    EXPECT_FALSE(canPress("mapTab"));
    EXPECT_THAT(soundsOf("beastiaryTab"), ElementsAre("map_transition"));
    EXPECT_FALSE(canPress("beastiaryTab") || canPress(node(1)));
    EXPECT_THAT(pictures("map_ashlands", "map"), IsEmpty());
    EXPECT_THAT(texts(), Not(Contains("Kills:")));

    // The page survives the visit but the press on level 5 doesn't: level 1 is described again,
    // the number of the current level 0/1.
    press("mapTab");
    EXPECT_EQ(pagination(), "<..*");
    EXPECT_EQ(marks("locked"), MapData::find("2").nodes().size());
    EXPECT_THAT(texts(), Contains(titleOf("2", "1")));
}

TEST_P(Map, OnlyTheLastLevelOfAMapLeadsOnToTheNextPage)
{
    win("0", 9);
    win("1", 12);
    win("2", 13);
    // Level 9 leads on to map 1, while level 10 stays on its own page. Level 2/13 has no further
    // page to lead to, and an unknown map falls back to the first page with the number kept.
    const struct {
        std::string_view map, level, page, current;
    } cases[] = {
        {"0", "9", "<.*.>", "1/1"},
        {"0", "10", "*..>", "0/10"},
        {"2", "13", "<..*", "2/13"},
        {"nowhere", "9", "*..>", "0/9"},
    };
    for (const auto& each : cases) {
        profile().selectLevel(each.map, each.level);
        enter();
        EXPECT_EQ(pagination(), each.page) << each.map << "/" << each.level;
        EXPECT_EQ(currentLevel(), each.current);
    }
}

TEST_P(Map, ACompleteMapSelectsTheCurrentLevelsNumberIfItHasOne)
{
    win("0", 9);
    win("1", 3);
    profile().selectLevel("1", "1");
    enter();
    EXPECT_EQ(currentLevel(), "1/4");
    // Map 0 is won up to level 9, so there is no next battle to offer and the 4 of 1/4 carries
    // over.
    press("leftTouch");
    EXPECT_EQ(currentLevel(), "0/4");

    // A number past the last of map 0's, which map 1 has.
    const int beyondMap0 = static_cast<int>(MapData::find("0").nodes().size()) + 1;
    win("1", 12);
    press("rightTouch");
    press(node(beyondMap0));
    press("leftTouch");
    EXPECT_EQ(marks("selected"), 0u);
    EXPECT_EQ(currentLevel(), fmt::format("1/{}", beyondMap0));
}

TEST_P(Map, AMapOfAMissingPackShowsLockedAndTakesNoTaps)
{
    // Level a/1 is the last of its map, so once won it makes the room open on map b, whose pack is
    // missing.
    replaceMaps(smallMap(R"(id="a")") + smallMap(R"(id="b" pack="pack2")"));
    win("a", 1);
    profile().selectLevel("a", "1");
    enter();

    EXPECT_EQ(currentLevel(), "b/1");
    EXPECT_EQ(marks("locked"), 1u);
    EXPECT_FALSE(canPress(node(1)));
    EXPECT_TRUE(wayIsLocked());
    EXPECT_THAT(texts(), IsSupersetOf({"0/0", "0:00/0:00"}));

    press("leftTouch");
    EXPECT_FALSE(wayIsLocked());
}

TEST_P(Map, MissingMapsLevelOrdersAndPicturesAreLeftOut)
{
    replaceMaps("");
    enter();
    EXPECT_EQ(pagination(), "");
    EXPECT_THAT(texts(), Contains("LEVEL DESCRIPTION"));

    // Map b lists no level, so winning a/1 can't lead on to it and the room opens on map a.
    replaceMaps(smallMap(R"(id="a" atlas="lost" icon="map")") + smallMap(R"(id="b")", ""));
    win("a", 1);
    profile().selectLevel("a", "1");
    enter();
    EXPECT_EQ(pagination(), "*.>");
    press("rightTouch");
    EXPECT_EQ(marks("selected"), 0u);
    EXPECT_EQ(currentLevel(), "a/1");
    EXPECT_THAT(game->log(), IsSupersetOf({testing::HasSubstr("lost"), testing::HasSubstr("map_lvl_swamp")}));
}

TEST_P(Map, AMapOfMoreLevelsThanAnyShowsTheFirstFewAndSaysSo)
{
    constexpr int count = 5000;
    std::string nodes;
    std::string order = "1";
    for (int level = 1; level <= count; ++level) {
        // Each level depends on the one before, and the remainder keeps x between 0 and 599.
        nodes +=
            fmt::format(R"(<levelNode id="{}" x="{}" type="standard"><dependency map="a" level="{}"/></levelNode>)",
                        level, level % 600, level - 1);
        order += fmt::format(",{}", level + 1);
    }
    replaceMaps(fmt::format(R"(<map id="a"><levelOrder>{}</levelOrder>{}</map>)", order, nodes));
    // Discards earlier mistakes, so that exactly one is expected from entering the room.
    pl::takeDataMistakes();
    enter();

    EXPECT_EQ(marks("standard"), MapData::mostLevels);
    EXPECT_THAT(pl::takeDataMistakes(), ElementsAre(testing::AllOf(testing::StartsWith("maps.xml: map \"a\""),
                                                                   testing::HasSubstr("first 250"))));
}

TEST_P(Map, TheTableKeepsInViewWhenTheWindowChangesShape)
{
    enter();
    const struct {
        int width, height;
        double offset;
    } windows[] = {{1024, 768, 170},
                   {1280, 800, 256},
                   {1920, 1080, 384},
                   {1024, 672, 192},
                   // Wider than 16:9 the map room is laid out as at 16:9, narrower than 4:3 as at 4:3.
                   {2000, 900, 384},
                   {1280, 600, 384},
                   {900, 1200, 170}};

    for (const auto& window : windows) {
        game->resize(window.width, window.height);
        game->wait(100);
        EXPECT_NEAR(*Flow::SCREEN_TOP_OFFSET_Y, window.offset, 1e-6) << window.width << "x" << window.height;
        // The tab's middle lies at 105 plus the offset in the layer's own units. Converting it to
        // window pixels checks that the controls really move with the offset.
        const auto tabMiddle = drive::Driver::toWindow(layer::hs_input, {1120, 105 + window.offset});
        EXPECT_NEAR(placeOf("beastiaryTab").y, tabMiddle.y, 1);
    }
}

TEST_P(Map, OnAWindowWiderThan16By9TheTableStaysBesideTheBarAndAPostFinishesItsOtherEnd)
{
    enter();
    // How far the page arrow stands from the right edge, in window heights, and whether the post shows.
    const auto measure = [&](int width, int height) {
        game->resize(width, height);
        game->wait(100);
        const std::vector<drive::Control> shown = game->controls();
        const auto arrow = std::ranges::find(shown, "rightTouch", &drive::Control::name);
        EXPECT_NE(arrow, shown.end());
        // Dividing by the height makes windows of different sizes comparable. A missing arrow
        // gives 0, so the end iterator is never dereferenced.
        const double gap = arrow == shown.end() ? 0 : (width - arrow->area.right()) / height;
        return std::pair{gap, pictures("leather", "pannel_leather_end").size()};
    };
    const auto [at16By9, postAt16By9] = measure(1920, 1080);
    EXPECT_EQ(postAt16By9, 0U);
    for (const auto& [width, height] : {std::pair{2400, 1080}, {3440, 1440}, {3840, 1080}}) {
        const auto [gap, posts] = measure(width, height);
        EXPECT_NEAR(gap, at16By9, 0.002) << width << "x" << height;
        EXPECT_EQ(posts, 1U) << width << "x" << height;
    }

    // The window is still 3840 by 1080 here, so the left edge is checked at a width where the map
    // room was laid out differently.
    goTo(screenId::WarRoom);
    EXPECT_EQ(Scene::windowArea(layer::hs_input).x, 0) << "the battlefield's layers lie against the left edge again";
}

} // namespace
