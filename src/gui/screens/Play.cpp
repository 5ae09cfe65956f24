/*
 * Turns battle events into steps of the onboarding tutorial, and the three ways a battle can end
 * into a common clean-up. The squad handlers compare the squad's id and report the matching step,
 * whether or not the tutorial is waiting for it. Winning, losing and leaving meet in `endBattle`,
 * with their own message for the loot and their own word for what follows.
 */
#include "gui/screens/Play.h"

#include "core/tutorial/NamedSteps.h"
#include "game/player/Squad.h"
#include "gui/Onboarding.h"

PL_DEFINE_CLASS(Play);

namespace {

/// The tutorial takes notice only while it shows that step.
void completeOnboardingStep(std::string_view step)
{
    plObject::shout(msg::CompleteTutorialStep, tutorialStep::onboardPlay, step);
}

} // namespace

void Play::onLoadScreenDone()
{
    shout(msg::StartPlay);
    Super::onLoadScreenDone();
}

void Play::onTutorialStepComplete(std::string_view queue, std::string_view tutorialId, std::string_view step,
                                  bool skippedForever)
{
    // Skipping the onboarding for good finalizes the profile just as winning its level does in
    // `onGameWin`. Queues that this screen does not host are passed on without that.
    if (skippedForever && hosts(queue) && onboarding::isCurrentLevel())
        Profile::current()->finalizeProfile();
    Super::onTutorialStepComplete(queue, tutorialId, step, skippedForever);
}

void Play::onSquadSelected(int squadId)
{
    if (squadId == squadId::archers)
        completeOnboardingStep(tutorialStep::selectArcher);
    else if (squadId == squadId::gateGuard)
        completeOnboardingStep(tutorialStep::selectAutoSpear);
}

void Play::onSquadEnabled(Squad& squad)
{
    if (squad.sid() == squadId::archers)
        completeOnboardingStep(tutorialStep::activateArcher);
    else if (squad.sid() == squadId::gateGuard)
        completeOnboardingStep(tutorialStep::activateAutoSpearUnit);
}

void Play::onSquadDisabled(Squad& squad)
{
    if (squad.sid() == squadId::gateGuard)
        completeOnboardingStep(tutorialStep::deactivateAutoSpear);
}

void Play::onSquadUnitEnabled(Squad& squad, int enabledUnits)
{
    // Exactly 2, so a first or a third archer does not complete the step.
    if (squad.sid() == squadId::archers && enabledUnits == 2)
        completeOnboardingStep(tutorialStep::secondArcher);
}

void Play::onGameWin()
{
    if (onboarding::isCurrentLevel()) {
        completeOnboardingStep(tutorialStep::completeLevel);
        Profile::current()->finalizeProfile();
    }
    endBattle(msg::StoreGameWinStats, "missionComplete");
}

void Play::endBattle(const plMessage<void()>& storeLoot, plName word)
{
    // The loot is stored while the level and the game still stand, and the word that leads on
    // comes last. A restart does not pass through here, so it stores and unloads nothing.
    shout(storeLoot);
    shout(msg::CleanUpLevel);
    shout(msg::CleanUpGame);
    lmGpuTextureLibrary::unloadTextureGroup("play");
    lmGpuTextureLibrary::unloadTextureGroup("warroom");
    alert(word);
}
