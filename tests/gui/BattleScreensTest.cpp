/*
 * Plays short battles in a tiny campaign and checks what the screens after them show, what the
 * profile is paid, and which unlock cards appear. The fixture boots the game, swaps in its own
 * levels, castles, squads and tutorials, and selects a new profile. A test then calls fight, which
 * enters a level, shouts kills and loot, and ends the battle with a given message. After that it
 * waits for the result screen and reads texts, colours and controls, or presses buttons. Winning
 * level 2 is what unlocks two squads and a castle.
 */
#include "game/player/Player.h"
#include "gui/Messages.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "playloom/core/plVariant.h"
#include "playloom/tools/plXMLT.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

const plVariant<plXMLAsset> emptyRoad{{"EmptyRoad", "<level/>"}};

// Level 1 sets goals for kills, loot and time; level 2 has none, so its goals read as zero.
constexpr const char* levels = R"(<levels><map id="0">
    <level id="1"><design>EmptyRoad</design><objectives><kills>2</kills><loot>5000</loot><time>65</time></objectives></level>
    <level id="2"><design>EmptyRoad</design></level></map></levels>)";

constexpr const char* castles = R"(<castles>
    <castle id="0"><texture_atlas>castle_timberwatch</texture_atlas><texture>castle</texture><icon>card</icon>
      <health>100</health><upkeep>0.145</upkeep><repair>0.125</repair><unlock condition="badges">0</unlock></castle>
    <castle id="1"><title>Sandhold</title><description>Squat</description><icon>card</icon>
      <texture_atlas>castle_sandhold</texture_atlas><unlock condition="levelCompletion">0,2</unlock></castle></castles>)";

// Squads 7 and 8 both open with level 2, and each lacks its art in a different way: the atlas of
// squad 7 is unknown here, while squad 8 names an icon of its own in an atlas that other squads
// share.
constexpr const char* squads = R"(<squads>
    <squad id="0"><atlas>squads_longbow</atlas><icon>Longbow_arc</icon><upkeep>0.1</upkeep></squad>
    <squad id="5"><atlas>squads_spearman</atlas><icon>Spearman_ai2</icon></squad>
    <squad id="7"><title>Lost</title><atlas>nowhere</atlas><command index="1"><description>No art</description></command>
      <unlock condition="levelCompletion">0,2</unlock></squad>
    <squad id="8"><title>Torn</title><atlas>squads_siege</atlas><icon>torn</icon>
      <unlock condition="levelCompletion">0,2</unlock></squad></squads>)";

class BattleScreens : public GameTest {
protected:
    /// A new profile, not yet finalized, with a small campaign of empty levels and no tutorials.
    BattleScreens()
    {
        boot();
        pl::registerType("EmptyRoad", emptyRoad);
        replaceData(key::levels_xml, levels);
        replaceData(key::castles_xml, castles);
        replaceData(key::squads_xml, squads);
        replaceData(key::tutorials_xml, "<tutorials/>");
        // The current screen is silenced before the profile is selected, so that it does not react
        // to the message itself.
        flow().currentScreen()->stopListening();
        pl::shout(msg::SelectProfile, 1);
    }

    /// Two kills and 1000 loot in 65.9 seconds, then the given end.
    void fight(std::string_view levelId, const plMessage<void()>& end)
    {
        Profile::current()->selectLevel("0", levelId);
        goTo(screenId::PlayLoader);
        pl::shout(msg::EnemyKilled);
        pl::shout(msg::EnemyKilled);
        pl::shout(msg::GiveTreasure, 1000, 0, 0);
        // The time is set directly instead of being played out. The fraction matters: 65.9 seconds
        // are shown as 1:05 and still meet the goal of 65.
        Player::current()->gameTime = 65.9;
        pl::shout(end);
    }

    // Takes the first answer to the shout, so something must be listening for it.
    static bool finalized() { return pl::shout(msg::CheckProfile, 1).front(); }
};

TEST_F(BattleScreens, AVictoryIsPaidRecordedAndSetAgainstTheGoals)
{
    fight("1", msg::GameWin);
    EXPECT_TRUE(finalized());
    // The profile is paid before the Victory screen is awaited. From 1000 the upkeep of 14.5%
    // takes 145 and leaves 855; the squads' 10% is 85.5, shown as 86, and 769 remain.
    EXPECT_EQ(Profile::current()->getLoot(), 769);
    EXPECT_FALSE(lmGpuTextureLibrary::isLoaded("pause"));

    awaitScreen("Victory");
    // The order of the texts is checked too. A goal that was met is called a medal; the loot goal
    // stays a goal, because the 769 paid out and not the 1000 collected are set against 5,000.
    EXPECT_THAT(texts(), ElementsAre("Kill Medal", "2 of 2", "Loot Goal", "769 of 5,000", "Time Medal", "1:05 of 1:05",
                                     "Health", "100 of 100", "Treasure Collected", "1,000", "Fortress Upkeep (14%)",
                                     "-145", "Profits", "855", "Squad Shares (10%)", "-86", "Loot", "769"));
    EXPECT_THAT(game->log(), Contains("[Flurry] Event Log Attempt level_complete_0_1 "));
    EXPECT_THAT(controls(), UnorderedElementsAre("music", "sound", "prev", "next"));
}

TEST_F(BattleScreens, OnlyWhatWasTakenIsShownInRed)
{
    constexpr platform::Color red = 0xA80202;
    const auto coloursOf = [](std::string_view figure) {
        std::vector<platform::Color> colours;
        for (plObject* object : plFactory::lookupType(lmGpuTextNode::Class)) {
            const auto& node = static_cast<lmGpuTextNode&>(*object);
            if (onScreen(node) && node.text() == figure)
                colours.push_back(node.field().style().color);
        }
        return colours;
    };
    fight("1", msg::GameWin);
    awaitScreen("Victory");
    EXPECT_THAT(coloursOf("-145"), ElementsAre(red));
    EXPECT_THAT(coloursOf("-86"), ElementsAre(red));

    Profile::current()->selectLevel("0", "1");
    goTo(screenId::PlayLoader);
    pl::shout(msg::GameWin);
    awaitScreen("Victory");
    // Each also accepts an empty list, so the count comes first to prove that zeros were found at
    // all.
    EXPECT_THAT(coloursOf("0"), SizeIs(Ge(5)));
    EXPECT_THAT(coloursOf("0"), Each(Ne(red)));
}

TEST_F(BattleScreens, ALossOrARetreatPaysLessAndRecordsNothing)
{
    fight("2", msg::GameLose);
    awaitScreen("Loss");
    // A loss charges repairs at 12.5% in place of upkeep: 1000 - 125 = 875, and less the squads'
    // tenth 787 remain. The retreat below pays the same.
    EXPECT_THAT(texts(), IsSupersetOf({"Kills Goal", "2 of 0", "1:05 of 0:00", "Fortress Repairs (13%)", "787"}));
    press("next");
    awaitScreen("Play");

    fight("1", msg::ExitGame);
    awaitScreen("Retreat");
    EXPECT_EQ(Profile::current()->getLoot(), 2 * 787);
    EXPECT_EQ(Profile::current()->getBadges(), 0);
    EXPECT_FALSE(finalized());
}

TEST_F(BattleScreens, ARestartPaysNothingAndStartsOneNewBattle)
{
    fight("1", msg::RestartGame);
    awaitScreen("Play");
    // One start belongs to the battle that was fought and the other to the restart.
    EXPECT_EQ(game->timesShouted("StartPlay"), 2);
    EXPECT_EQ(game->timesShouted("UnloadTutorial"), 1);
    EXPECT_EQ(Player::current()->killCount(), 0);
    EXPECT_EQ(Profile::current()->getLoot(), 0);
}

TEST_F(BattleScreens, OnlyTheFirstLevelsWinOrSkippedTutorialFinalizesTheProfile)
{
    fight("2", msg::GameWin);
    pl::shout(msg::TutorialStepComplete, "play", "any", "1", true);
    awaitScreen("Victory");
    // This message merely fills the place of an ending: the battle on level 1 goes on, and the
    // tutorial messages that follow arrive during it.
    fight("1", msg::AttemptTutorials);
    pl::shout(msg::TutorialStepComplete, "play_0_1", "any", "1", false);
    pl::shout(msg::TutorialStepComplete, "outpost", "any", "1", true);
    EXPECT_FALSE(finalized());
    pl::shout(msg::TutorialStepComplete, "play_0_1", "any", "1", true);
    EXPECT_TRUE(finalized());
}

TEST_F(BattleScreens, EachUnlockGetsACardInTurnWithOrWithoutItsPicture)
{
    fight("2", msg::GameWin);
    awaitScreen("Victory");
    EXPECT_THAT(texts(), IsSupersetOf({"New Squad Available!", "Lost Squad", "No art"}));
    press("okay");
    game->wait(300);
    // The first card is still on its way out 300 ms after okay. A press at this moment must not
    // use up the next card, which has to be there afterwards.
    press("exit");
    game->wait(600);
    EXPECT_THAT(texts(), AllOf(Contains("Torn Squad"), Not(Contains("Lost Squad"))));

    // While the card is still scaling in.
    press("exit");
    game->wait(600);
    EXPECT_THAT(texts(), IsSupersetOf({"New Fortress Available!", "Sandhold Fortress", "Squat"}));
    press("okay");
    game->wait(600);
    EXPECT_THAT(texts(), Not(Contains("Squat")));
    EXPECT_THAT(controls(), UnorderedElementsAre("music", "sound", "prev", "next"));

    goTo(screenId::ProfileSelect);
    EXPECT_FALSE(lmGpuTextureLibrary::isLoaded("castle_sandhold"));
}

TEST_F(BattleScreens, AnUnlockWhosePictureNeverArrivesDoesNotKeepTheCurtainDown)
{
    // The atlas now has a path, but to a file that does not exist, so loading starts and fails.
    // The screen must still open, with the substitute picture on the card and the failure
    // reported.
    lmGpuTextureLibrary::addTextureAtlasPath("no_such_file", "nowhere");
    fight("2", msg::GameWin);
    awaitScreen("Victory");
    EXPECT_THAT(texts(), Contains("Lost Squad"));
    EXPECT_THAT(pictures("squadMissing", "missing_on"), SizeIs(1));
    EXPECT_THAT(pl::takeFaults(), AllOf(Not(IsEmpty()), Each(HasSubstr("no_such_file"))));
}

TEST_F(BattleScreens, ACardThatClosesUnderTheFallingCurtainDoesNotBringTheArrowsBack)
{
    fight("2", msg::GameWin);
    awaitScreen("Victory");
    // Three cards are due, for squads 7 and 8 and for castle 1, and each gets 600 ms to open
    // before it is dismissed.
    for (int card = 0; card < 3; ++card) {
        game->wait(600);
        press("okay");
    }
    // Only half of the usual 600 ms, so next is pressed while the last card is still closing. When
    // that card finishes, the controls must stay hidden.
    game->wait(300);
    press("next");
    ASSERT_TRUE(game->until("PopResume"));
    EXPECT_THAT(controls(), IsEmpty());
}

} // namespace
