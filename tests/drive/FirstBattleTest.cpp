/*
 * Plays the opening battles from a new game and checks the tutorial, the pause menu, the news
 * tabs, the loot figures and what a relaunch keeps. The newcomer taps his way on until a screen, a
 * shout or a condition is reached, and the case then looks at the texts, controls, pictures and
 * counts of shouts. The battle's state is read from the current player and lasting progress from
 * the current profile. A second launch within a case starts the game again, and the profile is
 * expected to be there.
 */
#include "core/data/EnemyData.h"
#include "core/data/TipData.h"
#include "drive/Newcomer.h"
#include "game/player/Player.h"
#include "game/utils/NumberUtils.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

/// A new user's first minutes, played with nothing but taps.
class FirstBattle : public GameInputTest {
protected:
    void SetUp() override
    {
        launch(device());
        player().startNewGame();
    }

    // Made anew for each call around the present `game`, so after a relaunch the next call plays
    // the relaunched one.
    drive::Newcomer player() { return drive::Newcomer(*game); }

    void skipTutorial()
    {
        player().skipTutorial();
        game->wait(500);
    }

    void playUntilThereIs(std::string_view owner)
    {
        // Matched by owner and not by the control's own name, so any button of that owner will do.
        const auto isThere = [&] { return std::ranges::count(game->controls(), owner, &drive::Control::owner) > 0; };
        player().playUntil(isThere, owner);
    }

    void winTheBattle()
    {
        // The win is shouted before its screen is up, so the two are awaited one after the other.
        player().playUntil("GameWin");
        player().reach("Victory");
    }

    /// Past the tutorials of the map room and the war room, with nothing bought.
    void reachTheSecondBattle()
    {
        skipTutorial();
        winTheBattle();
        press("next");
        player().reach("MapRoom");
        skipTutorial();
        press("mapTouchNode_1");
        press("next");
        player().reach("WarRoom");
        skipTutorial();
        press("next");
        // Going on with nothing bought raises a warning, which has to be confirmed before the
        // battle loads.
        press("yes");
        player().reach("Play");
    }

    /// Whether the battle's clock gains on a second's wait.
    bool running()
    {
        // Asking takes a second of the battle itself, so enemies move on during the check unless
        // something holds the clock.
        const double before = Player::current()->gameTime;
        game->wait(1000);
        return Player::current()->gameTime > before;
    }
};

PLAYED_BY_MOUSE_AND_BY_TOUCH(FirstBattle);

TEST_P(FirstBattle, TheTutorialLeadsToAVictoryThatOutlastsARestart)
{
    winTheBattle();
    // One shout for each of the tutorial's 14 steps, none skipped or repeated.
    EXPECT_EQ(game->timesShouted("TutorialStepTrigger"), 14);
    EXPECT_GT(Profile::current()->getBadges(), 0);
    const int loot = Profile::current()->getLoot();
    EXPECT_GT(loot, 0);

    EXPECT_THAT(texts(), Contains("New Squad Available!"));
    // A win may unlock several squads, each with a card. press() turns false once no card is left,
    // and the wait gives the next one time to come up.
    while (game->press("UnlockPop.okay"))
        game->wait(1500);
    press("next");
    player().reach("MapRoom");

    // Started again to show that the loot and the won level come from the save and not from
    // memory.
    launch(device());
    player().reach("ProfileSelect");
    EXPECT_THAT(texts(), Contains(NumberUtils::formatNumber(loot)));
    press("profile0");
    player().reach("MapRoom");
    EXPECT_EQ(Profile::current()->getLoot(), loot);
    EXPECT_TRUE(Profile::current()->levelWon("0", "1"));
}

TEST_P(FirstBattle, ItCanBeWonWithoutTheTutorialAndInAWindowThatChangesShape)
{
    skipTutorial();
    // A kill after each change of shape, or the win after the last, shows that aiming still works
    // in the new window.
    player().playUntil("EnemyKilled");
    game->resize(1920, 1080);
    player().playUntil("EnemyKilled");
    game->resize(1024, 768);
    winTheBattle();
    // The one shout is the step that was already up when the tutorial was skipped.
    EXPECT_EQ(game->timesShouted("TutorialStepTrigger"), 1);
}

TEST_P(FirstBattle, ItIsForgivingButAPlayerWhoOnlyWatchesLosesTheNextAndMayTryAgain)
{
    reachTheSecondBattle();
    // A ceiling and not a duration: the wait ends as soon as the battle is lost.
    constexpr double anHourMs = 3'600'000;
    ASSERT_TRUE(game->until("GameLose", anHourMs));
    player().reach("Loss");
    EXPECT_FALSE(Profile::current()->levelWon("0", "2"));
    // Going on after a loss leads straight back into the same level, without the war room.
    press("next");
    player().reach("Play");
    EXPECT_EQ(Profile::current()->currentLevelID(), "2");
    EXPECT_TRUE(running());
}

TEST_P(FirstBattle, TheSecondTeachesTheBrutesFeetAsTheFirstComesAndHoldsNothingWhileItDoes)
{
    reachTheSecondBattle();
    player().playUntil("TutorialStepTrigger");
    EXPECT_THAT(pictures("BattleLessons", "feet"), SizeIs(1));
    // The check itself lets a second pass with the card still up, before the card is closed below.
    EXPECT_TRUE(running()) << "the brute comes on while the card is read";
    press("TutorialPop.okay");
    // Counted once the card is closed, so that any later lesson in this battle would raise the
    // number.
    const int cards = game->timesShouted("TutorialStepTrigger");
    winTheBattle();
    EXPECT_EQ(game->timesShouted("TutorialStepTrigger"), cards);
}

TEST_P(FirstBattle, ARetreatFromUnderATutorialCardLeavesNothingOfItBehind)
{
    playUntilThereIs("HUDUnit");
    game->wait(1000);
    press("pauset");
    EXPECT_THAT(texts(), Not(Contains("First March [4/14]"))) << "the card makes way for the menu";
    press("resumeTouch");
    game->wait(1000);
    EXPECT_THAT(texts(), Contains("First March [4/14]"));

    press("pauset");
    press("retreatTouch");
    player().reach("Retreat");
    // Matches the title without its step number, so a card of any step would be found.
    EXPECT_THAT(texts(), Not(Contains(HasSubstr("First March"))));
    press("prev");
    player().reach("MapRoom");
}

TEST_P(FirstBattle, ARestartBeginsTheBattleAndItsTutorialAgain)
{
    // By the first hit the tutorial has moved on from its first step, so "[1/14]" below can only
    // come from the restart.
    player().playUntil("ProjectileSuccess");
    press("pauset");
    press("restartTouch");
    // The battle being left is on the Play screen too, so the load has to be awaited before
    // reach("Play") can mean the new one.
    ASSERT_TRUE(game->until("GameAssetsLoaded"));
    player().reach("Play");
    EXPECT_THAT(texts(), IsSupersetOf({"First March [1/14]", "0/20"}));
    winTheBattle();
}

TEST_P(FirstBattle, ThePauseMenusSwitchesAreKeptAndItsTapsFireNoShot)
{
    skipTutorial();
    press("pauset");
    EXPECT_FALSE(running());
    // Sound is switched twice and ends as it began, while the other three end switched. The last
    // check of the case expects just that.
    for (const char* setting : {"musicTouch", "soundTouch", "tipsTouch", "infoTouch", "soundTouch"})
        press(setting);
    press("resumeTouch");
    EXPECT_TRUE(running());
    EXPECT_EQ(game->timesShouted("PlayerInteractionTap"), 0);

    // The tip is still shouted with tips switched off, but no tab may come up to open it.
    player().playUntil("AddTipPop");
    game->wait(1500);
    EXPECT_THAT(controls(), Not(Contains("activate")));

    launch(device());
    player().reach("ProfileSelect");
    press("profile0");
    player().reach("MapRoom");
    Profile& profile = *Profile::current();
    EXPECT_TRUE(profile.musicMute() && !profile.soundFXMute() && profile.skipTips() && profile.skipBestiarys());
}

TEST_P(FirstBattle, HelpAndALostFocusEachHoldTheBattle)
{
    skipTutorial();
    press("infot");
    game->focus(false);
    EXPECT_FALSE(running());
    game->focus(true);
    // The help offers no control of its own. The tap below closes it wherever it lands, and must
    // not count as a shot.
    EXPECT_THAT(controls(), IsEmpty());
    game->tap({400, 300});
    EXPECT_TRUE(running());
    EXPECT_EQ(game->timesShouted("PlayerInteractionTap"), 0);

    // Without the help open, losing the focus brings up the pause menu, so getting it back is not
    // enough to go on.
    game->focus(false);
    game->focus(true);
    EXPECT_FALSE(running());
    press("resumeTouch");
    EXPECT_TRUE(running());
}

TEST_P(FirstBattle, TheFirstGoblinAndTheFirstTipEachHaveACard)
{
    skipTutorial();
    const std::pair<std::string, std::string_view> news[] = {
        {"beastiaryPopupIndicator", EnemyData::find("DartGoblin_Standard").title()},
        {"tipPopupIndicator", TipData::find("DartGoblin_Standard").title()}};
    for (const auto& [tab, title] : news) {
        playUntilThereIs(tab);
        // Gives the tab time to slide in before its button is pressed.
        game->wait(1000);
        press(tab + ".activate");
        EXPECT_FALSE(running());
        EXPECT_THAT(texts(), Contains(title));
        press("okay");
        EXPECT_TRUE(running());
        EXPECT_THAT(texts(), Not(Contains(title)));
    }
}

TEST_P(FirstBattle, TheLootReadsTheSameInBattleAndOnTheSheet)
{
    skipTutorial();
    std::vector<std::string> lastInBattle;
    int loot = 0;
    player().playUntil(
        [&] {
            // The win is tested before the texts are taken, so the last sample comes from the
            // battle and not from what follows it.
            if (game->timesShouted("GameWin") > 0)
                return true;
            lastInBattle = texts();
            loot = Player::current()->gameWinLoot();
            return false;
        },
        "GameWin");
    const std::string figure = NumberUtils::formatNumber(loot);
    EXPECT_THAT(lastInBattle, Contains(figure)) << "the counter at the top";
    EXPECT_THAT(lastInBattle, Contains(StartsWith(figure + "/"))) << "the loot goal";

    player().reach("Victory");
    const std::vector<std::string> sheet = texts();
    EXPECT_THAT(sheet, Contains(StartsWith(figure + " of "))) << "the loot medal";
    const auto lootRow = std::ranges::find(sheet, "Loot");
    // The sheet's texts come in order, so the figure of the loot row is the one right after its
    // label.
    ASSERT_NE(lootRow, sheet.end());
    EXPECT_EQ(*std::next(lootRow), figure);
}

TEST_P(FirstBattle, NoTapOnANewsTabReachesTheField)
{
    skipTutorial();
    playUntilThereIs("beastiaryPopupIndicator");
    const auto shots = [&] { return game->timesShouted("PlayerInteractionTap"); };
    // Points on the tab's own buttons are left out, since a tap there would open or dismiss it and
    // end the trial.
    const auto onButton = [&](drive::Point point) {
        return std::ranges::any_of(game->controls(), [&](const drive::Control& control) {
            return control.owner == "beastiaryPopupIndicator" && control.area.contains(point);
        });
    };
    // Tried first 300 ms after the tab appears, while it still slides, and again once it has come
    // to rest.
    for (const bool settled : {false, true}) {
        game->wait(settled ? 4000 : 300);
        const std::vector<lmGpuImageNode*> tabs = pictures("Popup", "NewEnemy");
        ASSERT_EQ(tabs.size(), 1);
        const platform::DisplayObject& tab = *tabs[0]->content();
        const platform::Rect art = tab.localBounds();
        const int before = shots();
        // Ten columns by five rows, 0.05 to 0.95 across and 0.1 to 0.9 down. Each point is worked
        // out just before its tap, since the tab may have moved, and points left of the window are
        // passed over.
        for (double across = 0.05; across < 1; across += 0.1) {
            for (double down = 0.1; down < 1; down += 0.2) {
                const drive::Point point = tab.localToGlobal({art.x + art.width * across, art.y + art.height * down});
                if (point.x >= 0 && !onButton(point))
                    game->tap(point);
            }
        }
        EXPECT_EQ(shots(), before) << (settled ? "at rest" : "sliding out");
    }
    const int before = shots();
    press("beastiaryPopupIndicator.exit");
    game->wait(500);
    EXPECT_EQ(shots(), before);
    EXPECT_THAT(pictures("Popup", "NewEnemy"), IsEmpty());
}

} // namespace
