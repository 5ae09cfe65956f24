/*
 * Runs through the rules of ownership on the fixture's small campaign: what unlocks when, what a
 * purchase costs, and what a fortress holds in its sockets. Purchases and sockets are checked
 * after a restart, so they must have been written by then. Tables drive the first two tests, with
 * a pointer in each row to the `Profile` method to call.
 */
#include "core/profile/SavedGameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Inventory = SavedGameTest;

TEST_F(Inventory, WhatUnlocksWhen)
{
    // The order is that of the stages, since `expectReached` compares by it; `never` lies beyond
    // the last stage tested.
    enum When { atOnce, withThreeMedals, afterLevelTwo, never };
    const struct {
        const char* why;
        bool (Profile::*unlocked)(int);
        int id;
        When when;
    } cases[] = {
        {"no medals needed", &Profile::squadUnlocked, 1, atOnce},
        {"a squad without a condition", &Profile::squadUnlocked, 6, atOnce},
        {"an available pack", &Profile::squadUnlocked, 7, atOnce},
        {"three medals", &Profile::squadUnlocked, 3, withThreeMedals},
        {"a level", &Profile::squadUnlocked, 4, afterLevelTwo},
        {"a pack that is off", &Profile::squadUnlocked, 8, never},
        {"a pack that is not listed", &Profile::squadUnlocked, 9, never},
        {"no such squad", &Profile::squadUnlocked, 2, never},
        {"a level without its comma", &Profile::squadUnlocked, 10, never},
        {"a fortress of an available pack", &Profile::castleUnlocked, 3, atOnce},
        {"a fortress without a condition", &Profile::castleUnlocked, 2, never},
        {"no such fortress", &Profile::castleUnlocked, 9, never},
    };
    Profile& profile = play();
    const auto expectReached = [&](When now) {
        for (const auto& ware : cases)
            EXPECT_EQ((profile.*ware.unlocked)(ware.id), ware.when <= now) << ware.why << " at stage " << now;
    };

    profile.addBonusBadges(2);
    expectReached(atOnce);
    profile.addBonusBadges(1);
    expectReached(withThreeMedals);
    // Once reported as unlocked, squad 3 stays so although its medals are taken back: the next
    // stage still expects it.
    profile.addBonusBadges(-3);
    profile.completeLevel("0", "2", true);
    expectReached(afterLevelTwo);
}

TEST_F(Inventory, APurchaseTakesExactlyItsPriceOrNothing)
{
    const struct {
        const char* why;
        bool (Profile::*purchase)(int, bool);
        int id;
        int purse;
        // The gold left after the sale; without a value the purchase must fail and the purse stay
        // as it was.
        std::optional<int> left;
    } cases[] = {
        {"a squad, exactly", &Profile::purchaseSquad, 1, 10, 0},
        {"a squad, one short", &Profile::purchaseSquad, 1, 9},
        {"a squad without a price", &Profile::purchaseSquad, 7, 3, 3},
        {"a squad that is owned", &Profile::purchaseSquad, 5, 99},
        {"a locked squad", &Profile::purchaseSquad, 3, 99},
        {"another currency", &Profile::purchaseSquad, 6, 99},
        {"an absent squad", &Profile::purchaseSquad, 8, 99},
        {"no such squad", &Profile::purchaseSquad, 2, 99},
        {"the third unit", &Profile::purchaseSquadUnit, 0, 30, 1},
        {"the third unit, one short", &Profile::purchaseSquadUnit, 0, 28},
        {"a unit of a full squad", &Profile::purchaseSquadUnit, 5, 99},
        {"a unit of a squad that is not owned", &Profile::purchaseSquadUnit, 1, 99},
        {"a fortress, exactly", &Profile::purchaseCastle, 1, 75, 0},
        {"a fortress, one short", &Profile::purchaseCastle, 1, 74},
        {"a fortress that is owned", &Profile::purchaseCastle, 0, 99},
        {"a locked fortress", &Profile::purchaseCastle, 2, 99},
    };
    for (const auto& sale : cases) {
        Profile& profile = play();
        profile.setup(1);
        profile.completeLevel("0", "1", true);
        profile.giveLoot(sale.purse);
        // Squad 0, for example, starts with two units, so its next one costs the price at index 2:
        // 30 - 29 leaves 1, and 28 is one short.
        EXPECT_EQ((profile.*sale.purchase)(sale.id, false), sale.left.has_value()) << sale.why;
        EXPECT_EQ(playAfterRestart().getLoot(), sale.left.value_or(sale.purse)) << sale.why;
    }
}

TEST_F(Inventory, ASquadComesWithOneUnitAndGrowsToOneMoreThanItHasPrices)
{
    Profile& profile = play();
    // The prices of squad 1 and of the third and fourth units of squad 0, and 1 to be left over.
    profile.giveLoot(10 + 29 + 1915 + 1);
    profile.purchaseSquad(1);
    // Ends at four units: the list has prices up to index 3 and none for a fifth unit.
    while (profile.purchaseSquadUnit(0)) {
    }

    Profile& later = playAfterRestart();
    EXPECT_EQ(later.squadUnitsPurchased(1), 1);
    EXPECT_EQ(later.squadUnitsPurchased(0), 4);
    EXPECT_EQ(later.getLoot(), 1);
}

TEST_F(Inventory, GiftsStopAtAFullPurseAndSpendingAtAnEmptyOne)
{
    Profile& profile = play();
    // Each call announces the purse, even one that changes nothing: taking 5 from an empty purse
    // leaves 0, and the other currency is ignored.
    profile.useLoot(5);
    profile.giveLoot(100, "gems");
    EXPECT_EQ(profile.getLoot(), 0);
    profile.giveLoot(2'000'000'000);
    EXPECT_EQ(profile.getLoot(), 999'999'999);
    EXPECT_THAT(shouted, ElementsAre("LootUpdated", "LootUpdated", "LootUpdated"));
}

TEST_F(Inventory, EveryFortressKeepsItsOwnSockets)
{
    Profile& profile = play();
    // Refused because fortress 0 is already equipped; fortress 3 is refused until it is bought.
    EXPECT_FALSE(profile.equipCastle(0));
    EXPECT_FALSE(profile.equipCastle(3));
    profile.purchaseCastle(3);
    EXPECT_TRUE(profile.equipCastle(3));
    EXPECT_FALSE(profile.squadSocketed(0));
    // Empty sockets do not count as holding `noSquad`.
    EXPECT_FALSE(profile.squadSocketed(noSquad));
    profile.socketSquad(7, 5);

    Profile& later = playAfterRestart();
    EXPECT_TRUE(later.squadSocketed(5));
    later.equipCastle(0);
    // Fortress 0 still has squad 5 in socket 1 from the start, and nothing of what went into
    // socket 7 of fortress 3.
    EXPECT_EQ(later.socketSquadID(1), 5);
    EXPECT_EQ(later.socketSquadID(7), noSquad);
}

TEST_F(Inventory, WhatLeavesTheInstallationLeavesTheFortress)
{
    Profile& profile = play();
    // These go into fortress 0, which is equipped at this point; squad 2 is not in the list of
    // squads.
    profile.socketSquad(2, 7);
    profile.socketSquad(3, 2);
    profile.purchaseCastle(3);
    profile.equipCastle(3);
    // Takes effect at the next restart, which publishes `files` again: pack 1 is then no longer
    // available, nor are squad 7 and fortress 3 with it.
    files[&key::products_xml] = "<products/>";

    Profile& later = playAfterRestart();
    later.castleCheck();
    EXPECT_EQ(later.currentCastleID(), 0);
    EXPECT_EQ(later.socketSquadID(1), 5);
    EXPECT_EQ(later.socketSquadID(2), noSquad);
    EXPECT_EQ(later.socketSquadID(3), noSquad);
    EXPECT_THAT(logged, Contains(HasSubstr("[Profile] an unavailable fortress is equipped")).Times(1));
    EXPECT_THAT(logged, Contains(HasSubstr("[Profile] an unavailable squad is socketed")).Times(2));
}

} // namespace
