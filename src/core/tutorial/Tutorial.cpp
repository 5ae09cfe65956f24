/*
 * Runs tutorials from queues kept in the profile. Pushing appends a tutorial to its queue, and a
 * trigger drops finished ones from the front, then shows the step that the front one has reached
 * if it is UNLOCKED and no other step shows. Completing or skipping marks the step COMPLETE,
 * pushes its followers and applies its actions, and `onStepEnd` then empties `current_` and
 * announces the end. Most of this needs a chosen profile.
 */
#include "core/tutorial/Tutorial.h"

#include "core/Scene.h"
#include "core/profile/Profile.h"
#include "core/tutorial/TutorialArrow.h"
#include "core/tutorial/TutorialPop.h"
#include "lumaform/plSceneT.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

#include <algorithm>

PL_DEFINE_CLASS(Tutorial);

namespace {

using enum TutorialProgress::StepState;

constexpr std::string_view whenShown = "onTrigger";
constexpr std::string_view whenFinished = "onComplete";

plRecord queues()
{
    return Profile::current()->tutorialBlob()[saved::queue];
}

TutorialProgress progressOf(std::string_view tutorialId)
{
    return TutorialProgress(Profile::current()->tutorialBlob()[saved::tutorial][tutorialId]);
}

void unlockFirstStepIfAuto(std::string_view tutorialId)
{
    // The state is overwritten whatever it was, so a first step left TRIGGERED when its screen
    // closed can show again. A tutorial that is not auto waits for `UnlockTutorialStep`.
    if (TutorialData::find(tutorialId).isAuto())
        progressOf(tutorialId).setState(1, UNLOCKED);
}

/// The card's own layer and the navigation bar's stay on.
void enableInput(bool on)
{
    // A layer that the scene does not have is passed over.
    for (const plName name : {layer::input_top, layer::input, layer::hs_input})
        if (lmLayerNode* input = plSceneT::layer(name))
            input->setVisible(on);
}

void freeControls()
{
    // Setting a global without a value clears it, and `tutorialAllowsSquad` then accepts any
    // squad.
    plGlobalsT::set(key::tutorialSquadTarget);
    plGlobalsT::set(key::tutorialDisableNavigation);
    plGlobalsT::set(key::tutorialDisableBackNavigation);
}

} // namespace

bool Tutorial::skip()
{
    return Profile::current()->skipTutorial();
}

void Tutorial::setSkip(bool forever)
{
    Profile::current()->setSkipTutorial(forever);
}

void Tutorial::onCreate()
{
    listen();
    globals().set(key::tutorial, this);
}

void Tutorial::onPushTutorial(std::string_view tutorialId)
{
    const TutorialData tutorial = TutorialData::find(tutorialId);
    if (!tutorial) {
        log("[Tutorial] Error: you are trying to push an tutorial id that does not exist", tutorialId);
        return;
    }
    TutorialProgress progress = progressOf(tutorialId);
    // A tutorial is queued once at most, so callers may push the same one repeatedly, as
    // `skipForever` does.
    if (progress.complete() || progress.pushed())
        return;

    progress.markPushed();
    // The list is changed as a copy and has to be written back.
    auto queued = queues().list(tutorial.queue());
    queued.emplace_back(tutorialId);
    queues().set(tutorial.queue(), queued);
    shout(msg::SaveProfile);
}

void Tutorial::onLoadTutorials(std::string_view queue)
{
    for (const std::string& tutorialId : queues().list(queue)) {
        // The atlas is noted once for each load, even when steps share one, so that unloading
        // matches loading one for one.
        for (const TutorialStepData& step : TutorialData::find(tutorialId).steps())
            if (const std::string_view atlas = step.pop().pictureAtlas(); !atlas.empty())
                lmGpuTextureLibrary::loadTexture(loadedAtlases_.emplace_back(atlas));
        unlockFirstStepIfAuto(tutorialId);
    }
}

void Tutorial::onUnloadTutorial()
{
    // The profile may already be released here, and what was shown then counts as not done.
    const auto isDone = [](const std::string& id) { return Profile::current() && progressOf(id).done(); };
    // With nothing shown the set is empty, `all_of` is true, and the controls are left alone.
    // Taking the set out also means that a second call finds nothing to abandon.
    if (!std::ranges::all_of(std::exchange(shownTutorials_, {}), isDone))
        abandon();
    for (const std::string& atlas : std::exchange(loadedAtlases_, {}))
        lmGpuTextureLibrary::unloadTexture(atlas);
}

void Tutorial::onUnlockTutorialStep(std::string_view tutorialId, std::string_view stepName)
{
    TutorialProgress progress = progressOf(tutorialId);
    // The game may report events for tutorials that are not queued or are already over, and these
    // change nothing.
    if (progress.complete() || !progress.pushed())
        return;
    const TutorialStepData step = TutorialData::find(tutorialId).step(stepName);
    if (!step) {
        log("[Tutorial] Error: you are trying to unlock a step id that does not exist", tutorialId, stepName);
        return;
    }
    // Only a LOCKED step moves up. Setting a TRIGGERED or COMPLETE one back to UNLOCKED would let
    // it show again.
    if (progress.state(step.number) == LOCKED)
        progress.setState(step.number, UNLOCKED);
    shout(msg::SaveProfile);
}

void Tutorial::onTriggerNextTutorialStep(std::string_view queue, bool restart)
{
    auto queued = queues().list(queue);
    if (restart) {
        for (const std::string& tutorialId : queued) {
            progressOf(tutorialId).restart();
            // Unlocking follows the restart, so that the reset cannot undo it.
            unlockFirstStepIfAuto(tutorialId);
        }
    }

    // With a and b done, the queue a, b, c shrinks to c. Each removal is written at once, together
    // with the mark on the tutorial removed.
    while (!queued.empty() && progressOf(queued.front()).done()) {
        progressOf(queued.front()).markComplete();
        queued.erase(queued.begin());
        queues().set(queue, queued);
        shout(msg::SaveProfile);
    }
    if (queued.empty())
        return;

    const TutorialData tutorial = TutorialData::find(queued.front());
    TutorialProgress progress = progressOf(queued.front());
    const TutorialStepData step = tutorial.step(progress.step());
    const int state = progress.state(progress.step());
    if (state == COMPLETE)
        log("bad data in the tutorial queue", queue, queued.front(), progress.step());
    // A LOCKED step keeps the whole queue waiting, since only the front tutorial is considered.
    if (state == UNLOCKED && step && !current_) {
        // The state must be TRIGGERED before the step is shown, because a listener that completes
        // it during `TutorialStepTrigger` would otherwise be turned away by `finishIfCurrent`.
        progress.setState(step.number, TRIGGERED);
        showStep(tutorial, step);
        shout(msg::SaveProfile);
    }
}

void Tutorial::onCompleteTutorialStep(std::string_view tutorialId, std::string_view stepName)
{
    finishIfCurrent(tutorialId, stepName, msg::PreTutorialStepComplete);
}

void Tutorial::onSkipTutorialStep(std::string_view tutorialId, std::string_view stepName)
{
    finishIfCurrent(tutorialId, stepName, msg::TutorialStepSkip);
}

void Tutorial::onStepEnd()
{
    // Emptied first, so that a repeated end does nothing and listeners to the shout below can
    // already trigger the next step.
    const auto ended = std::exchange(current_, std::nullopt);
    if (!ended || !Profile::current())
        return;

    // The choice is used up before the shout, or a step that shows and ends within it would be taken along.
    const bool forever = skip();
    if (forever)
        skipForever(ended->tutorial);
    setSkip(false);
    shout(msg::TutorialStepComplete, ended->tutorial.queue(), ended->tutorial.id(), ended->step.name(), forever);
}

void Tutorial::showStep(const TutorialData& tutorial, const TutorialStepData& step)
{
    globals().set(key::popPause, true);
    current_ = {tutorial, step};
    shownTutorials_.emplace(tutorial.id());

    // "off" lifts the limit, a number such as "3" leaves only squad 3 with input, and an empty
    // text keeps what an earlier step set.
    if (const plXml target = step.targetSquad(); target.text() == "off")
        globals().set(key::tutorialSquadTarget);
    else if (!target.text().empty())
        globals().set(key::tutorialSquadTarget, target.whole());
    applyActions(step, whenShown);

    if (step.arrow())
        create<TutorialArrow>().setup(step);
    if (step.pop())
        create<TutorialPop>().setup(tutorial, step);
    // Announced last, when the globals, arrow and card are in place.
    shout(msg::TutorialStepTrigger, tutorial.queue(), tutorial.id(), step.name());
}

void Tutorial::finishIfCurrent(std::string_view tutorialId, std::string_view stepName,
                               const plMessage<void()>& farewell)
{
    // Worked on as a copy, because `finishStep` may reach `onStepEnd`, which empties `current_`
    // while the step is still in use.
    const CurrentStep current = current_.value_or(CurrentStep());
    if (!tutorialId.empty() && tutorialId != current.tutorial.id())
        return;
    // A step can be named by id or number, so "2" matches the second step even if it has an id.
    if (!stepName.empty() && stepName != current.step.id() && stepName != pl::toText(current.step.number))
        return;
    // While a card is leaving, `current_` is still set but the step is COMPLETE, so a second
    // completion stops here.
    if (!current_ || progressOf(current.tutorial.id()).state(current.step.number) != TRIGGERED) {
        log(current.tutorial.id(), current.step.number, "has not been triggered yet so you can not complete it");
        return;
    }
    finishStep(current, farewell);
    shout(msg::SaveProfile);
}

void Tutorial::finishStep(const CurrentStep& finished, const plMessage<void()>& farewell)
{
    const auto& [tutorial, step] = finished;
    progressOf(tutorial.id()).setState(step.number, COMPLETE);
    progressOf(tutorial.id()).advance();

    pushFollowers(step);
    applyActions(step, whenFinished);
    // Step 2 unlocks "3". If there is no such step, the call logs that and changes nothing.
    if (step.asksFor(TutorialAction::unlockNext, whenFinished))
        onUnlockTutorialStep(tutorial.id(), pl::toText(step.number + 1));
    // Ends the tutorial even if steps remain, and the next trigger takes it off the queue.
    if (step.asksFor(TutorialAction::completeTutorial, whenFinished))
        progressOf(tutorial.id()).markDone();
    globals().set(key::popPause);

    shout(farewell);
    // A card ends the step itself, when it has gone.
    if (!step.pop())
        onStepEnd();
}

void Tutorial::pushFollowers(const TutorialStepData& step)
{
    for (const std::string_view tutorialId : step.pushedTutorials())
        if (!tutorialId.empty())
            onPushTutorial(tutorialId);
}

// The actions run in this fixed order, whatever order the data has. If a step asks for both halves
// of a pair at one moment, the later one here prevails: stop and unstop together leave the
// creature free.
void Tutorial::applyActions(const TutorialStepData& step, std::string_view moment)
{
    const auto asked = [&](TutorialAction action) { return step.asksFor(action, moment); };
    if (asked(TutorialAction::stopCreature))
        holdCreature(true);
    if (asked(TutorialAction::unstopCreature))
        holdCreature(false);
    if (asked(TutorialAction::pauseGame))
        shout(msg::PauseGame);
    if (asked(TutorialAction::resumeGame))
        shout(msg::ResumeGame);
    if (asked(TutorialAction::disableNavigation))
        globals().set(key::tutorialDisableNavigation, true);
    if (asked(TutorialAction::enableNavigation))
        globals().set(key::tutorialDisableNavigation);
    if (asked(TutorialAction::disableBackNavigation))
        globals().set(key::tutorialDisableBackNavigation, true);
    if (asked(TutorialAction::enableBackNavigation))
        globals().set(key::tutorialDisableBackNavigation);
    if (asked(TutorialAction::disableInput))
        enableInput(false);
    if (asked(TutorialAction::enableInput))
        enableInput(true);
    if (asked(TutorialAction::stopTimer))
        shout(msg::TutorialTimerStop);
    if (asked(TutorialAction::resumeTimer))
        shout(msg::TutorialTimerResume);
}

void Tutorial::holdCreature(bool held)
{
    // Remembered so that `skipForever` knows whether there is a hold to lift.
    stoppedCreature_ = held;
    shout(held ? msg::StopRequest : msg::StopDerequest);
}

void Tutorial::skipForever(const TutorialData& tutorial)
{
    progressOf(tutorial.id()).markDone();
    // Tutorials that the unseen steps would have pushed are queued now, as those steps will no
    // longer finish. Repeats from finished steps are ignored by `onPushTutorial`.
    for (const TutorialStepData& step : tutorial.steps())
        pushFollowers(step);
    shout(msg::SaveProfile);

    // The later steps that might have lifted a pause, a limit or a hold will not run, so all of
    // these are lifted here.
    shout(msg::ResumeGame);
    freeControls();
    enableInput(true);
    shout(msg::TutorialTimerResume);
    if (stoppedCreature_)
        holdCreature(false);
}

void Tutorial::abandon()
{
    // The curtain is down at this moment and has taken over `popPause` and the input layers.
    releaseCreatedObjects(TutorialPop::Class);
    releaseCreatedObjects(TutorialArrow::Class);
    // Cleared directly rather than through `onStepEnd`, so no `TutorialStepComplete` is sent and a
    // step still showing stays TRIGGERED in the profile.
    current_.reset();
    stoppedCreature_ = false;
    freeControls();
}
