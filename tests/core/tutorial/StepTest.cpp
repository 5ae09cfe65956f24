/*
 * Runs whole tutorials through shouted messages and checks which steps show, in which order, and
 * what they hold or free on the way. A test writes its tutorials as XML, begin() shows the first
 * step, and moves or complete() drive it on, while HostScreen notes each step and attempts the
 * next one after every completion. The expected strings therefore start with the step that begin()
 * brought up, and later steps can appear without an attempt in the test.
 */
#include "core/tutorial/TutorialTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

class TutorialEngine : public TutorialTest {
protected:
    /// Runs moves such as "complete aim, unlock 3, attempt, revisit".
    void perform(std::string_view moves)
    {
        // A move is a verb, a step and a tutorial: "unlock 1 twins" unlocks step 1 of twins, while
        // "complete aim" is meant for walk. For push the second word is the tutorial. A verb not
        // listed here counts as an attempt, and a blank move would make substr throw.
        for (const std::string_view move : pl::split(moves)) {
            auto words = pl::split(move.substr(move.find_first_not_of(' ')), ' ');
            // Pads short moves with empty words, so that words[1] and words[2] can be read; an
            // empty step means the one that is showing.
            words.resize(3);
            const std::string_view tutorial = words[2].empty() ? "walk" : words[2];
            if (words[0] == "complete")
                pl::shout(msg::CompleteTutorialStep, tutorial, words[1]);
            else if (words[0] == "skip")
                pl::shout(msg::SkipTutorialStep, tutorial, words[1]);
            else if (words[0] == "unlock")
                pl::shout(msg::UnlockTutorialStep, tutorial, words[1]);
            else if (words[0] == "push")
                pl::shout(msg::PushTutorial, words[1]);
            else
                HostScreen::attempt(words[0] == "revisit");
        }
    }

    static bool inputIsOn() { return lmScene::getLayer(layer::input)->visible(); }

    // Holds everything on showing and frees nothing itself, so a release seen in a test comes from
    // a later step, a skip or an unload.
    const std::string holdsEverything = R"(<targetSquad>0</targetSquad><stopCreature>onTrigger</stopCreature>
        <pauseGame>onTrigger</pauseGame><stopTimer>onTrigger</stopTimer><disableInput>onTrigger</disableInput>
        <disableNavigation>onTrigger</disableNavigation><disableBackNavigation>onTrigger</disableBackNavigation>)";
    const std::string follower = R"(<tutorial id="run" queue="a" auto="true"><step>)" + last + "</step></tutorial>";

    static std::vector<bool> heldControls()
    {
        // In the order squad, navigation, back navigation. Squad 1 is asked for because
        // holdsEverything targets squad 0, which bars the others.
        return {!tutorialAllowsSquad(1), plGlobalsT::isTrue(key::tutorialDisableNavigation),
                plGlobalsT::isTrue(key::tutorialDisableBackNavigation)};
    }
};

TEST_F(TutorialEngine, StepsShowInOrderWhenTheyAreUnlockedAndFinishWhenTheyAreNamed)
{
    // A step answers to its id or its position, so "complete 2" finishes aim and "unlock 3" opens
    // hit. The step aim has no unlockNext, which is why walk stops there until hit is unlocked.
    // The twins share an id, so "same" names neither of them and only the position works.
    const std::string tutorials = walk("<step>" + next + R"(</step><step id="aim"/><step id="hit">)" + next + R"(</step>
              <step id="end"><pushTutorial>,run,</pushTutorial>)" +
                                       last + "</step>") +
                                  follower +
                                  R"(<tutorial id="twins" queue="b"><step id="same"/><step id="same"/></tutorial>)";
    // Restarting a tutorial whose step still shows changes nothing. Between steps it goes back to
    // step 1 and forgets unlocks, so in "complete, complete, unlock 3, revisit, complete,
    // complete" hit is locked again and never shows. Pushing a tutorial that is queued or finished
    // does not show it twice, and an unlock that comes before the push is lost.
    const struct {
        const char* moves;
        const char* shown;
        const char* error = nullptr;
    } cases[] = {
        {"attempt, attempt", "walk.1 "},
        {"complete aim, complete 2, complete 1 run", "walk.1 "},
        {"complete 1, complete aim, attempt", "walk.1 walk.aim "},
        {"skip, complete 2, unlock hit", "walk.1 walk.aim "},
        {"skip, complete 2, unlock hit, complete hit, attempt", "walk.1 walk.aim walk.hit "},
        {"unlock 3, complete, complete, complete", "walk.1 walk.aim walk.hit walk.end "},
        {"complete, complete, unlock aim, attempt", "walk.1 walk.aim "},
        {"unlock 3, complete, complete, revisit", "walk.1 walk.aim walk.hit "},
        {"complete, complete, unlock 3, revisit, complete, complete", "walk.1 walk.aim walk.1 walk.aim "},
        {"push run, push run, unlock 3, skip, skip, skip, skip, complete 1 run, push run, push walk, revisit",
         "walk.1 walk.aim walk.hit walk.end run.1 "},
        {"unlock 1 twins, push twins, complete, complete, attempt", "walk.1 walk.aim "},
        {"push twins, unlock 1 twins, attempt, complete, complete", "walk.1 walk.aim twins.same "},
        {"push twins, unlock same twins", "walk.1 ", "unlock a step id that does not exist twins same"},
        {"push fly", "walk.1 ", "push an tutorial id that does not exist fly"},
    };
    for (const auto& [moves, shown, error] : cases) {
        begin(tutorials);
        perform(moves);
        EXPECT_EQ(screen->shown, shown) << moves;
        if (error)
            EXPECT_THAT(logged, ElementsAre(HasSubstr(error))) << moves;
        else
            EXPECT_THAT(logged, IsEmpty()) << moves;
        // Takes down the step that may still be showing, so that the next case starts from an
        // empty stage.
        pl::shout(msg::UnloadTutorial);
    }
}

TEST_F(TutorialEngine, AFinishedTutorialStaysFinishedAndAnUnfinishedOneStartsOver)
{
    begin(walk("<step>" + last + "</step>") + R"(<tutorial id="run" queue="a" auto="true"><step>)" + next +
              "</step><step/></tutorial>",
          {"walk", "run"});
    perform("complete, complete 1 run");
    EXPECT_EQ(screen->shown, "walk.1 run.1 run.2 ");

    playAfterRestart();
    perform("revisit");
    // The finished walk does not come back, while run, left at its second step, starts at its
    // first.
    EXPECT_EQ(screen->shown, "run.1 ");
}

TEST_F(TutorialEngine, AStepHoldsAndFreesWhatItsDataSays)
{
    begin(walk("<step>" + holdsEverything + next + R"(</step><step><targetSquad>off</targetSquad>
        <unstopCreature>onComplete</unstopCreature><resumeGame>onComplete</resumeGame>
        <resumeTimer>onComplete</resumeTimer><enableInput>onComplete</enableInput>
        <enableNavigation>onTrigger</enableNavigation><enableBackNavigation>onComplete</enableBackNavigation></step>)"));
    EXPECT_THAT(shouted, IsSupersetOf({"StopRequest", "PauseGame", "TutorialTimerStop"}));
    EXPECT_THAT(heldControls(), ElementsAre(true, true, true));
    EXPECT_TRUE(plGlobalsT::isTrue(key::popPause));

    complete();
    // The second step frees the squad and navigation as it shows, but back navigation and input
    // only when it is completed.
    EXPECT_THAT(heldControls(), ElementsAre(false, false, true));
    EXPECT_FALSE(inputIsOn());
    EXPECT_TRUE(lmScene::getLayer(layer::input_nav)->visible());

    // Leaves only what completing the second step shouts, not what the steps shouted before.
    shouted.clear();
    complete();
    EXPECT_THAT(shouted, IsSupersetOf({"StopDerequest", "ResumeGame", "TutorialTimerResume"}));
    EXPECT_THAT(heldControls(), ElementsAre(false, false, false));
    EXPECT_TRUE(inputIsOn());
    EXPECT_FALSE(plGlobalsT::isTrue(key::popPause));
}

TEST_F(TutorialEngine, SkippingForeverFreesEverythingAndQueuesWhatWouldHaveFollowed)
{
    begin(walk("<step>" + holdsEverything + next + "</step><step><pushTutorial>run</pushTutorial></step>") +
          R"(<tutorial id="run" queue="a" auto="true"><step id="done">)" + next + "</step><step/></tutorial>");
    // The screen skips run's first step as it shows, which is why run.2 follows run.done without a
    // move.
    screen->done = {"done"};
    pl::shout(msg::SkipTutorial, true);
    complete();

    EXPECT_THAT(shouted, IsSupersetOf({"TutorialStepComplete a walk 1 true", "ResumeGame", "TutorialTimerResume"}));
    EXPECT_THAT(shouted, Contains("StopDerequest").Times(1));
    EXPECT_THAT(heldControls(), ElementsAre(false, false, false));
    EXPECT_TRUE(inputIsOn());

    perform("revisit");
    // Walk's second step never shows, yet the run it would have pushed is queued.
    EXPECT_EQ(screen->shown, "walk.1 run.done run.2 ");
}

TEST_F(TutorialEngine, NoStepShowsWhileAnotherCardIsLeaving)
{
    begin(walk("<step>" + dialog + next + R"(</step><step id="aim">)" + dialog + last + "</step>"));
    complete();
    perform("attempt");
    // Neither the screen's own attempt after the completion nor this extra one may show aim while
    // the first card is leaving.
    EXPECT_EQ(screen->shown, "walk.1 ");

    host->advance(400);
    // Naming aim has an effect only if it is showing, so the two completions counted below prove
    // that it came up once the first card had left.
    complete("aim");
    host->advance(400);
    // A further StepEnd with no card left must not count as a third completion.
    pl::shout(msg::StepEnd);
    EXPECT_EQ(cards(), 0u);
    EXPECT_THAT(shouted, Contains(HasSubstr("TutorialStepComplete a walk")).Times(2));
}

TEST_F(TutorialEngine, StepsThatAreSkippedAsTheyShowLeaveTheNextOneStanding)
{
    const std::string shows = dialog + "<arrow/>" + next;
    begin(walk("<step>" + shows + R"(</step><step id="buy">)" + shows + R"(</step><step id="drag">)" + shows +
               R"(</step><step id="go">)" + dialog + last + "</step>"));
    // Completing the first step sets off a chain: buy shows and is skipped at once, then drag,
    // until go stays. Each skip happens while the step is still being announced.
    screen->done = {"buy", "drag"};
    complete();
    host->advance(400);
    EXPECT_EQ(screen->shown, "walk.1 walk.buy walk.drag walk.go ");
    // The one card left belongs to go, and the arrows of the skipped steps are gone with them.
    EXPECT_EQ(cards(), 1u);
    EXPECT_EQ(arrows(), 0u);

    complete("go");
    host->advance(400);
    EXPECT_THAT(shouted, Contains("TutorialStepComplete a walk go false").Times(1));
    EXPECT_EQ(cards(), 0u);
}

TEST_F(TutorialEngine, AScreenThatGoesInMidTutorialTakesItsCardAndItsHoldsAlong)
{
    begin(walk("<step>" + dialog + "<arrow/>" + holdsEverything + "</step>") + follower);
    pl::shout(msg::UnloadTutorial);
    // The clock is not advanced here: unloading removes the card and arrow at once instead of
    // letting them leave.
    EXPECT_EQ(cards() + arrows(), 0u);
    EXPECT_THAT(heldControls(), ElementsAre(false, false, false));
    EXPECT_THAT(shouted, Contains("StepEnd").Times(0));

    begin(follower, {"run"});
    pl::shout(msg::SkipTutorial, true);
    complete();
    EXPECT_THAT(shouted, Contains("TutorialStepComplete a run 1 true"));
    // Run stopped no creature, so skipping it has no stop to withdraw.
    EXPECT_THAT(shouted, Contains("StopDerequest").Times(0));
}

TEST_F(TutorialEngine, WhatAFinishedTutorialHoldsOutlastsItsScreenButItsPicturesDoNot)
{
    SceneTest::loadAtlas("lesson", {{"aim"}});
    begin(walk(R"(<step><pop><texture atlas="lesson">aim</texture></pop>)" + holdsEverything + last + "</step>"));
    // Drops the atlas, so that finding it loaded below can only be the work of LoadTutorials.
    lmGpuTextureLibrary::unloadTexture("lesson");
    pl::shout(msg::LoadTutorials, "a");
    EXPECT_TRUE(lmGpuTextureLibrary::isLoaded("lesson"));

    pl::shout(msg::UnloadTutorial);
    // The unload left walk unfinished, so revisit shows its step again, and skipping that step
    // finishes the tutorial.
    perform("revisit, skip");
    pl::shout(msg::UnloadTutorial);
    // Unlike an unload in the middle of a tutorial, this one follows its end, so the squad and
    // navigation holds stay while the atlas goes.
    EXPECT_THAT(heldControls(), ElementsAre(true, true, true));
    EXPECT_FALSE(lmGpuTextureLibrary::isLoaded("lesson"));
}

} // namespace
