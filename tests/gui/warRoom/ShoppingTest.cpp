/*
 * Plays the war room as a shop: the tutorial that leads to a first purchase, buying units and
 * fortresses, what is locked, filters and pages, and broken data. A test sets loot and finished
 * levels on the profile, enters the room, presses controls, and compares texts, controls, sounds
 * and the profile. Loot and levels are set before enter() where the room has to open with them.
 * enterAfterRestart() then shows what was saved.
 */
#include "gui/warRoom/WarRoomTest.h"

#include "core/tutorial/TutorialPop.h"
#include "game/player/Squad.h"
#include "game/utils/NumberUtils.h"
#include "gui/game/PopupText.h"
#include "gui/warRoom/WarRoomCreature.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class WarRoomShop : public WarRoomTest {
protected:
    // The values are the numbers that the tutorial's text shows, 2 to 5, so expectStep() can
    // search for them.
    enum Step { selectSpear = 2, purchaseSpear, positionSpear, enterBattle };

    void expectStep(int step)
    {
        game->wait(1000);
        // Step 3 looks for " [3/". The bracket and the slash keep it from matching 13 or 30.
        EXPECT_THAT(texts(), Contains(HasSubstr(" [" + pl::toText(step) + "/")));
        // Just one may be left, so the pop of the step before has to be gone.
        EXPECT_EQ(plFactory::lookupType(TutorialPop::Class).size(), 1u) << step;
    }

    static std::size_t bubbles() { return plFactory::lookupType(PopupText::Class).size(); }

    /// Shows every card of every page, and answers the titles of the wares that the info pane has named.
    template <class Data>
    std::set<std::string> browse(std::string_view cardName, int cardsPerPage)
    {
        // A set, so a title that is seen on several cards counts once, and the names come out in
        // alphabetical order.
        std::set<std::string> named;
        do {
            // The press answers false past the last card, which ends a page that is not full.
            // Pages turn only to the right, so the browsing has to start on the first.
            for (int index = 0; index < cardsPerPage && game->press(cardName, index); ++index)
                for (const auto shown = texts(); const Data& ware : Data::all())
                    if (std::ranges::count(shown, ware.title()))
                        named.emplace(ware.title());
        } while (game->press("rightTouch"));
        return named;
    }
};

PLAYED_BY_MOUSE_AND_BY_TOUCH(WarRoomShop);

TEST_P(WarRoomShop, TheTutorialLeadsToABattleWithANewSquad)
{
    profile().completeLevel("0", "1", true);
    profile().giveLoot(20);
    pl::shout(msg::PushTutorial, "onboardOutpost");
    goTo(screenId::MapRoom);
    press("next");
    awaitScreen("WarRoom");
    press("okay");
    expectStep(selectSpear);

    // Leaving the room and coming back has to keep the tutorial at its step.
    press("prev");
    press("next");
    // The archers are in socket 0 again in the line-up at the end, so this drag must not move
    // them; neither it nor a tap on the wrong card may advance the step.
    drag(socket(0), socket(2));
    tap(card(archers));
    expectStep(selectSpear);

    tap(card(spearThrowers));
    expectStep(purchaseSpear);
    press("purchaseNodeTouch");
    expectStep(positionSpear);
    // The socket is taken by the archers. The tutorial waits for socket 2, so the step stays at 4.
    drag(card(spearThrowers), socket(0));
    expectStep(positionSpear);
    drag(card(spearThrowers), socket(2));
    expectStep(enterBattle);

    press("purchaseNodeTouch");
    press("next");
    awaitScreen("Play");
    std::vector<int> fighting;
    for (plObject* squad : plFactory::lookupType(Squad::Class))
        fighting.push_back(squad->as<Squad>()->sid());
    // Other squads may be in the battle too; these three have to be among them.
    EXPECT_THAT(fighting, IsSupersetOf({archers, gateGuard, spearThrowers}));

    enterAfterRestart();
    EXPECT_THAT(aboard(), ElementsAre(archers, gateGuard, spearThrowers));
    EXPECT_EQ(profile().squadUnitsPurchased(spearThrowers), 2);
    // Unit costs count from 0, so index 1 is the price of the second unit, the only one taken from
    // the 20.
    EXPECT_EQ(profile().getLoot(), 20 - profile().squadUnitCost(spearThrowers, 1));
    EXPECT_THAT(controls(), Not(Contains("okay")));
}

TEST_P(WarRoomShop, TheTutorialPassesOverWhatIsDoneAlready)
{
    profile().purchaseSquad(spearThrowers);
    pl::shout(msg::PushTutorial, "onboardOutpost");
    enter();
    press("okay");
    // With the squad already bought, steps 2 and 3 are passed over and the tutorial opens at 4.
    expectStep(positionSpear);
    drag(card(spearThrowers), socket(2));

    // The squad is now bought and in place, so after the restart only the last step is left.
    enterAfterRestart();
    press("okay");
    expectStep(enterBattle);
}

TEST_P(WarRoomShop, AFortressIsBoughtAndEquippedWithOneTapAndStartsEmpty)
{
    profile().completeLevel("0", "3", true);
    // One short of the price of 75, so the first attempt has to fail and a single coin more has to
    // be enough.
    profile().giveLoot(74);
    enter();
    // The pane's tab and the fortress cards share the name castleTouch; the owner in front of it
    // tells them apart.
    press("WarRoomMain.castleTouch");
    press("WarRoomCastleNode.castleTouch", 1);
    EXPECT_THAT(texts(), IsSupersetOf({"Sandhold", "75", "58%", "4%"}));

    press("castlePurchase");
    EXPECT_EQ(bubbles(), 1u);
    EXPECT_EQ(profile().getLoot(), 74);
    EXPECT_EQ(profile().currentCastleID(), 0);

    profile().giveLoot(1);
    press("castlePurchase");
    // Buying has already equipped the new fortress, and its sockets start empty instead of taking
    // over the old line-up.
    EXPECT_THAT(aboard(), ElementsAre(noSquad, noSquad, noSquad));
    EXPECT_THAT(texts(), Not(Contains("75")));
    press("castleEquip");
    // The one time is from the purchase, so pressing equip on the fortress that is in use must not
    // announce it again.
    EXPECT_EQ(game->timesShouted("CastleEquiped"), 1);

    press("unitsTouch");
    EXPECT_EQ(bubbles(), 0u);
    drag(card(gateGuard), socket(0));

    enterAfterRestart();
    EXPECT_EQ(profile().getLoot(), 0);
    EXPECT_THAT(aboard(), ElementsAre(gateGuard, noSquad, noSquad));
    press("WarRoomMain.castleTouch");
    press("castleEquip");
    // Each fortress keeps its own line-up: back in the first one, the archers and the guard stand
    // where they were.
    EXPECT_THAT(aboard(), ElementsAre(archers, gateGuard, noSquad));
}

TEST_P(WarRoomShop, ALightPurseGetsOneBubbleAndChangesNothing)
{
    profile().giveLoot(28);
    enter();
    const auto before = texts();
    press("purchaseNodeTouch");
    game->wait(1000);
    press("purchaseNodeTouch");
    // The second press renews the bubble. It is still there 2900 later, some 3900 after the first
    // press, and gone after another 200, so its time counts from the last press.
    game->wait(2900);

    EXPECT_EQ(bubbles(), 1u);
    EXPECT_THAT(sounds, Contains("loot_loss").Times(2));
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(profile().squadUnitsPurchased(archers), 2);
    game->wait(200);
    EXPECT_EQ(bubbles(), 0u);
}

TEST_P(WarRoomShop, TheRecruitButtonGoesWithTheLastUnit)
{
    // The archers come with two units; the third and the fourth are for sale.
    const SquadData archers = SquadData::find(0);
    const int third = archers.unitCost(2).amount;
    const int fourth = archers.unitCost(3).amount;
    // Enough for both units with 1,234 left over, so the remaining loot shows that both prices
    // were paid in full.
    profile().giveLoot(third + fourth + 1234);
    enter();
    press("purchaseNodeTouch");
    EXPECT_THAT(texts(), Contains(NumberUtils::formatNumber(fourth)));
    press("purchaseNodeTouch");
    EXPECT_THAT(texts(), testing::AllOf(Contains("1,234"), Not(Contains("Recruit"))));
    EXPECT_THAT(controls(), Not(Contains("purchaseNodeTouch")));
}

TEST_P(WarRoomShop, WhatIsLockedSaysHowToUnlockItAndCannotBeBought)
{
    // Far more than is needed, so that the lock and not the purse is what prevents the purchase.
    profile().giveLoot(999'999);
    enter();
    const auto unlocked = listed();
    press("lockTouch");
    // Locked squads come last, so the count of the unlocked ones is the index of the first locked
    // card: with three unlocked, index 3.
    press("unitTouch", static_cast<int>(unlocked.size()));
    EXPECT_THAT(texts(), Contains(testing::EndsWith(" to unlock")));
    EXPECT_THAT(controls(), Not(Contains("purchaseNodeTouch")));

    press("WarRoomMain.castleTouch");
    press("WarRoomCastleNode.castleTouch", 1);
    EXPECT_THAT(texts(), Contains("Beat " + std::string(LevelData::find("0", "3").title()) + " to unlock"));
    EXPECT_THAT(controls(), Not(Contains("castlePurchase")));

    // The drake carries it as one flat shape, its alpha falling on it once.
    plObject* drake = *plFactory::lookupType(WarRoomCreature::Class).begin();
    const auto& castle = *static_cast<plElement*>(drake)->scene().get<lmGpuMotionPathSpriteNode>("castle");
    // Has to be the fortress whose card was pressed above, at index 1, as its atlas is the one
    // compared.
    const CastleData shown = CastleData::all()[1];
    EXPECT_FALSE(profile().castleUnlocked(shown.id()));
    EXPECT_EQ(castle.sprite()->children().size(), 1u);
    EXPECT_EQ(castle.image().frame().region(),
              lmGpuTextureLibrary::getTextureAtlas(shown.atlas())->find("castle_silhouette")->region());
    EXPECT_EQ(castle.image().color, 0u);
    EXPECT_DOUBLE_EQ(castle.alpha(), 0.85);
}

TEST_P(WarRoomShop, SquadsAreListedOwnedFirstAndLockedLast)
{
    enter();
    EXPECT_THAT(listed(), ElementsAre(archers, gateGuard, spearThrowers));
    // Three squads fit on one page, so there is nothing to turn to.
    EXPECT_THAT(controls(), Not(Contains(testing::AnyOf("leftTouch", "rightTouch", "allUnits"))));

    press("lockTouch");
    // The two owned come first, then the one that can be bought, then the locked by id. The 15
    // cards fill the page, so 16 opens the next.
    EXPECT_THAT(listed(), ElementsAre(0, 5, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    press("rightTouch");
    EXPECT_EQ(listed().front(), 16);
    press("leftTouch");
    EXPECT_EQ(listed().front(), archers);
    press("lockTouch");
    EXPECT_EQ(listed().size(), 3u);
}

TEST_P(WarRoomShop, AFilterWithNothingUnlockedListsTheLockedAndIsForgottenWithItsPane)
{
    enter();
    // Soldier is last because the text checked after the loop names the filter that was pressed
    // last.
    for (const std::string category : {"siege", "magic", "research", "soldier"}) {
        press(category + "Touch");
        // Where a category has nothing unlocked, its locked squads are listed without the lock
        // button being pressed.
        EXPECT_THAT(listed(), Not(IsEmpty())) << category;
        for (const int id : listed())
            EXPECT_EQ(SquadData::find(id).category(), category);
    }
    EXPECT_THAT(texts(), Contains("Drag Soldier Squads into Battle Positions"));

    press("WarRoomMain.castleTouch");
    EXPECT_EQ(plGlobalsT::get(key::warroomPane), plName("castle"));
    press("largeTouch");
    // The alphabetical order is that of the set in browse(), not that of the cards.
    EXPECT_THAT(browse<CastleData>("WarRoomCastleNode.castleTouch", 8),
                ElementsAre("Emberward", "Suncrown", "Thunderdeck"));

    press("unitsTouch");
    EXPECT_THAT(texts(), Contains("Drag Squads into Battle Positions"));
    // A full page of 15, where only three squads are unlocked: the filter is gone, but locked
    // squads are still shown.
    EXPECT_EQ(listed().size(), 15u);
}

TEST_P(WarRoomShop, EveryWareCanBeShownAndLeavesNothingBehind)
{
    winEverything();
    enter();
    const auto pictures = [] { return plFactory::lookupType(lmGpuSpriteNode::Class).size(); };
    // Counted before browsing; pictures that earlier cards left behind would raise the number
    // compared below.
    const std::size_t picturesBefore = pictures();

    EXPECT_EQ(browse<SquadData>("unitTouch", 15).size(), SquadData::all().size());
    EXPECT_EQ(pictures(), picturesBefore);
    press("WarRoomMain.castleTouch");
    EXPECT_EQ(browse<CastleData>("WarRoomCastleNode.castleTouch", 8).size(), CastleData::all().size());
    EXPECT_THAT(game->log(), Not(Contains(HasSubstr("has no picture"))));
}

TEST_P(WarRoomShop, TheLevelPanelShowsTheRecordsAndTakesNoTapWhileItSlides)
{
    profile().selectLevel("0", "1");
    profile().completeLevel("0", "1", true, 1234, 125, 3);
    enter();
    // The 125 seconds are written as 2:05, that is 2 * 60 + 5.
    EXPECT_THAT(texts(), IsSupersetOf({"3/20", "1,234/20", "2:05/1:05"}));

    press("infoT");
    EXPECT_THAT(controls(), Not(Contains("infoT")));
    game->wait(600);
    sounds.clear();
    tap({2048 - 652 - 80, 1085});
    // Only the sound of the press itself is heard, so the tap set nothing else off.
    EXPECT_THAT(sounds, ElementsAre("It_tap"));
}

TEST_P(WarRoomShop, BrokenDataLeavesOutWhatItCannotShow)
{
    // Squad 77 is put into the profile before the data that defines it, and is in its socket again
    // once the profile is reloaded.
    profile().socketSquad(2, 77);
    auto& files = pl::create<plElement>().globals();
    files.set(key::castles_xml, *plXml::parse(R"(<castles>
        <castle id="77" size="m"><nodes>loot,nonsense</nodes><unlock condition="levelCompletion">0</unlock></castle>
        <castle id="78" size="l" pack="pack5"/></castles>)"));
    files.set(key::squads_xml, *plXml::parse(R"(<squads><squad id="77" category="loot"><damage max="0">5</damage>
        <unit_costs><unit/><unit/><unit/><unit/><unit/><unit/><unit/><unit/><unit/></unit_costs>
        <command index="1"><armorPierce>4</armorPierce></command></squad></squads>)"));
    // The profile has to be let go and chosen again after the data is replaced, so that it is read
    // against the new lists. The archers and the guard are not in them, and their sockets come up
    // empty.
    profile().release();
    pl::shout(msg::SelectProfile, 1);
    enter();
    EXPECT_THAT(aboard(), ElementsAre(noSquad, noSquad, 77));
    press("purchaseNodeTouch");
    press("researchTouch");
    // The squad's category, "loot", is none of the four filters; it is listed under research,
    // while magic stays empty.
    EXPECT_THAT(listed(), ElementsAre(77));
    press("magicTouch");
    EXPECT_THAT(listed(), IsEmpty());

    press("WarRoomMain.castleTouch");
    press("largeTouch");
    // Fortress 78 names no level that unlocks it, so the title between the two spaces is empty.
    EXPECT_THAT(texts(), Contains("Beat  to unlock"));
    EXPECT_THAT(game->log(), Contains(HasSubstr("WarRoomCreature has no picture")));
    press("smallTouch");
    EXPECT_THAT(controls(), Not(Contains("castleTouch")));
}

} // namespace
