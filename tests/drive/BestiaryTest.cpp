/*
 * Drives the bestiary tab of the map room with presses and reads the outcome back from the live
 * scene: texts, pictures by atlas and frame, bar animations and card objects. The fixture opens
 * the tab and a card, and turns what is drawn into short strings and numbers that the cases
 * compare. Some cases use the game's own data, while others put a small XML document in its place
 * before the tab is opened.
 */
#include "MapRoomTest.h"

#include "core/data/BeastData.h"
#include "gui/info/BeastiaryInfoPop.h"
#include "gui/info/EnemySheet.h"

#include <fmt/format.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

const std::string goblin = "DartGoblin_Standard";
const std::string brute = "Clobberfiend_HeavyArmored";

// The static helpers look at whatever scene is live when they are called, so a case has to wait
// for a card to move or go before it asks.
class Bestiary : public MapRoomTest {
protected:
    void open()
    {
        enter();
        press("beastiaryTab");
    }

    void read(std::string_view enemy)
    {
        // A card that is being replaced still exists right after the press. The wait outlasts its
        // closing, so that the checks after read() meet one card.
        press(enemy);
        game->wait(600);
    }

    // Counts the objects that exist, so a card still on its way out is counted too.
    static std::size_t cards() { return plFactory::lookupType(BeastiaryInfoPop::Class).size(); }

    /// Whether it is the only icon that does.
    static bool glows(const std::string& enemy)
    {
        // The size is tested first, so an empty list is not indexed. The lit picture and the plain
        // one hang under the same container, which ties the glow to this enemy's icon.
        const auto lit = pictures("bestiary_icons", enemy + "_hi");
        return lit.size() == 1 && lit[0]->parent() == pictures("bestiary_icons", enemy + "_on").at(0)->parent();
    }

    static bool darkened(std::string_view atlas, const std::string& frame)
    {
        // at() throws when the picture is not shown, so a missing picture fails the case instead
        // of passing for one that is not darkened.
        return pictures(atlas, frame).at(0)->image().color == EnemySheet::silhouette;
    }

    static std::vector<int> barFrames()
    {
        // The order is that in which the nodes are looked up, and the cases compare the frames by
        // position.
        std::vector<int> frames;
        for (plObject* object : plFactory::lookupType(lmGpuAnimatedSpriteNode::Class))
            if (const auto& node = *object->as<lmGpuAnimatedSpriteNode>(); node.currentAnimation() == "bar")
                frames.push_back(node.currentFrame());
        return frames;
    }

    static std::string symbols()
    {
        // Symbols are listed in the order of the names below, not as they lie on the screen, so
        // expected strings must keep to that order.
        std::vector<std::string_view> shown;
        for (const auto name : {"armorNo", "armorLt", "armorMd", "armorHv", "physical", "structure", "rage", "cinder"})
            if (!pictures("symbols", fmt::format("tz_symbols_{}_sm", name)).empty())
                shown.emplace_back(name);
        return fmt::format("{}", fmt::join(shown, " "));
    }

    static double cardX() { return pictures("Popup", "PopUp_Background").at(0)->parent()->x; }

    /// What the pagination shows on a page of so many: a star for it and a dot for each other page, between the arrows
    /// to the pages on either side.
    static std::string paginationOf(int page, int pages)
    {
        // For page 1 of 3 this builds "<", then ".*.", then ">", which gives "<.*.>". A single
        // page gives "*" alone.
        std::string shown = page > 0 ? "<" : "";
        for (int other = 0; other < pages; ++other)
            shown += other == page ? '*' : '.';
        return page + 1 < pages ? shown + ">" : shown;
    }
};
PLAYED_BY_MOUSE_AND_BY_TOUCH(Bestiary);

TEST_P(Bestiary, AnEnemyIsASecretUntilItIsMetAndKnownFromThenOn)
{
    open();
    read(goblin);
    EXPECT_TRUE(darkened("bestiary_icons", goblin + "_on") && darkened("bestiary_portraits", goblin + "_pop"));
    // Four bars, the armour and the weaknesses are all unknown.
    EXPECT_THAT(texts(), IsSupersetOf({"???", "??", "??", "??", "??", "??", "??", "Armor", "Weakness"}));
    EXPECT_THAT(barFrames(), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(symbols(), "");

    // The sighting is saved before the new start, so the sheet is checked after a start and not
    // just refreshed in place.
    profile().seeBeast(goblin);
    pl::shout(msg::SaveProfile);
    start();
    open();
    read(goblin);
    EXPECT_FALSE(darkened("bestiary_icons", goblin + "_on") || darkened("bestiary_portraits", goblin + "_pop"));
    // One sighting reveals one enemy: the brute, never met, stays a silhouette.
    EXPECT_TRUE(darkened("bestiary_icons", brute + "_on"));
    EXPECT_THAT(texts(), IsSupersetOf({"Dart Goblin", "10", "7", "1", "1"}));
    EXPECT_THAT(texts(), Not(Contains("??")));
    EXPECT_THAT(barFrames(), ElementsAre(2, 2, 2, 11));
    EXPECT_EQ(symbols(), "armorNo physical");
}

TEST_P(Bestiary, EveryEntryOfEveryPageCanBeRead)
{
    open();
    const int pages = BeastData::pageCount();
    // With a single page neither the arrows nor the turning would be tried.
    ASSERT_GE(pages, 2);
    for (int page = 0; page < pages; ++page) {
        EXPECT_EQ(pagination(), paginationOf(page, pages));
        for (const BeastData& beast : BeastData::onPage(page)) {
            const EnemyData enemy = EnemyData::find(beast.id());
            // Marked as seen before its card opens, since the card of an unmet enemy shows
            // question marks and not its title.
            profile().seeBeast(beast.id());
            read(beast.id());
            EXPECT_THAT(texts(), Contains(enemy.title()));
            EXPECT_EQ(pictures(enemy.popAtlas(), fmt::format("{}_pop", enemy.icon())).size(), 1u) << beast.id();
            press("exit");
        }
        (void)game->press("rightTouch");
    }

    // Leaving for the map and coming back must return to the page last turned to, here the last
    // one.
    press("mapTab");
    press("beastiaryTab");
    EXPECT_EQ(pagination(), paginationOf(pages - 1, pages));
}

TEST_P(Bestiary, OneCardIsOpenAtATime)
{
    open();
    read(goblin);
    EXPECT_THAT(soundsOf(goblin), ElementsAre("It_tap"));
    EXPECT_EQ(cards(), 1u);

    // No wait here: the old card is still closing while the new one opens, so there are two
    // objects but one exit to press.
    press(brute);
    EXPECT_EQ(cards(), 2u);
    EXPECT_THAT(controls(), Contains("exit").Times(1));
    game->wait(600);
    EXPECT_EQ(cards(), 1u);
    EXPECT_TRUE(glows(brute));

    // Turning the page, or leaving the tab as below, removes the card at once, with no time for an
    // animation.
    press("rightTouch");
    EXPECT_EQ(cards(), 0u);
    read("BattleMage_Standard");
    press("mapTab");
    EXPECT_EQ(cards(), 0u);
}

TEST_P(Bestiary, ACardClosedWhileItOpensShrinksFromWhereItIsAndLeavesTheGlow)
{
    open();
    press(goblin);
    game->wait(100);
    // Held by reference, so that the later comparison reads the same container's new scale. This
    // counts on the card still existing 100 ms into its closing.
    const platform::Container& face = *pictures("Popup", "PopUp_Background").at(0)->parent();
    const double reached = face.scaleX;
    press("exit");
    game->wait(100);
    // Had the closing begun from full size, the scale could be above the one reached here.
    EXPECT_LT(face.scaleX, reached);

    // A press on the same icon during the shrinking opens no second card, yet the icon keeps its
    // glow.
    press(goblin);
    EXPECT_FALSE(canPress("exit"));
    game->wait(500);
    EXPECT_EQ(cards(), 0u);
    EXPECT_TRUE(glows(goblin));
}

TEST_P(Bestiary, BarsAndSymbolsCopeWithAnyFigures)
{
    profile().seeBeast(goblin);
    open();
    // Of 1000, 984.9 is 98.49 %, which stands at frame 99 with the figure cut to 984. More than
    // the most stops at frame 100, less than nothing at 0. Armour has a symbol for 2 and 3 but
    // none for 1.5, 4 or -1, while an empty rating counts as no armour.
    const struct {
        std::string_view most, health, armor;
        int frame;
        std::string_view figure, symbols;
    } cases[] = {
        {"1000", "1200", "3", 100, "1200", "armorHv structure cinder"},
        {"1000", "984.9", "4", 99, "984", "structure cinder"},
        {"100", "58", "1.5", 59, "58", "structure cinder"},
        {"100", "-7", "-1", 0, "-7", "structure cinder"},
        {"0", "5", "2", 100, "5", "armorMd structure cinder"},
        {"", "", "", 0, "0", "armorNo structure cinder"},
    };
    for (const auto& each : cases) {
        // The tab is left before the data changes and opened again after it, so that the page is
        // built from the new figures.
        press("mapTab");
        // The weaknesses lie around the threshold: 0.51 earns its symbol and 0.5 does not.
        replaceData(key::enemies_xml, fmt::format(R"(<enemies><max_hp>{0}</max_hp><enemy id="{1}">
            <enemy_icon atlas="bestiary_icons">{1}</enemy_icon><entity_gob>
            <prop name="maxHealth" value="{2}"/><prop name="armorRating" value="{3}"/>
            <prop name="structuralWeakness" value="0.51"/><prop name="rageWeakness" value="0.5"/>
            <prop name="cinderWeakness" value="2"/></entity_gob></enemy></enemies>)",
                                                  each.most, goblin, each.health, each.armor));
        press("beastiaryTab");
        read(goblin);
        // The other three bars stay at 0, as the document gives no figures for them.
        EXPECT_THAT(barFrames(), ElementsAre(each.frame, 0, 0, 0)) << each.health << " of " << each.most;
        EXPECT_THAT(texts(), Contains(each.figure));
        EXPECT_EQ(symbols(), each.symbols);
    }
}

TEST_P(Bestiary, IconsWithoutAPlaceFlowAndThoseWithoutArtAreSkipped)
{
    // Loot_Barrel has an x but no y, and Loot_Wagon neither, so both are placed by the page
    // itself. The gliders stand on either side of x 1024, where the card changes sides.
    replaceData(key::gameinfo_xml, R"(<gameInfo><beastiary><page id="0">
        <beast id="Nobody" x="300" y="600"/><beast id="Loot_Barrel" x="900"/><beast id="Loot_Wagon" popX="700" popY="500"/>
        <beast id="Glider_Rage" x="1024" y="600"/><beast id="Glider_Standard" x="1025" y="300"/>
        </page></beastiary></gameInfo>)");
    open();
    EXPECT_EQ(pagination(), "*");
    EXPECT_FALSE(canPress("Nobody"));
    EXPECT_THAT(game->log(), Contains(testing::HasSubstr("Nobody")));

    // The two without a full place land 250 apart, at 230 and 480. An icon at x 1024 has its card
    // at 1480 and one at 1025 has it at 560, unless the entry names a place, as the wagon's 700.
    const struct {
        std::string enemy;
        double iconX, cardX;
    } cases[] = {{"Loot_Barrel", 230, 1480},
                 {"Loot_Wagon", 480, 700},
                 {"Glider_Rage", 1024, 1480},
                 {"Glider_Standard", 1025, 560}};
    for (const auto& each : cases) {
        read(each.enemy);
        EXPECT_EQ(pictures("bestiary_icons", each.enemy + "_on").at(0)->parent()->x, each.iconX) << each.enemy;
        EXPECT_EQ(cardX(), each.cardX) << each.enemy;
    }
}

} // namespace
