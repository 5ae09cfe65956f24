#include "gui/screens/Play.h"

#include "game/player/Squad.h"
#include "gui/Onboarding.h"

PL_DEFINE_CLASS(Play);

namespace {

/// The tutorial takes notice only while it shows that step.
void completeOnboardingStep(std::string_view step)
{
    plObject::shout(msg::CompleteTutorialStep, "onboardPlay", step);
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
    if (skippedForever && hosts(queue) && onboarding::isCurrentLevel())
        Profile::current()->finalizeProfile();
    Super::onTutorialStepComplete(queue, tutorialId, step, skippedForever);
}

void Play::onSquadSelected(int squadId)
{
    if (squadId == squadId::archers)
        completeOnboardingStep("selectArcher");
    else if (squadId == squadId::gateGuard)
        completeOnboardingStep("selectAutoSpear");
}

void Play::onSquadEnabled(Squad& squad)
{
    if (squad.sid() == squadId::archers)
        completeOnboardingStep("activateArcher");
    else if (squad.sid() == squadId::gateGuard)
        completeOnboardingStep("activateAutoSpearUnit");
}

void Play::onSquadDisabled(Squad& squad)
{
    if (squad.sid() == squadId::gateGuard)
        completeOnboardingStep("deactivateAutoSpear");
}

void Play::onSquadUnitEnabled(Squad& squad, int enabledUnits)
{
    if (squad.sid() == squadId::archers && enabledUnits == 2)
        completeOnboardingStep("secondArcher");
}

void Play::onGameWin()
{
    if (onboarding::isCurrentLevel()) {
        completeOnboardingStep("completeLevel");
        Profile::current()->finalizeProfile();
    }
    endBattle(msg::StoreGameWinStats, "missionComplete");
}

void Play::endBattle(const plMessage<void()>& storeLoot, plName word)
{
    shout(storeLoot);
    shout(msg::CleanUpLevel);
    shout(msg::CleanUpGame);
    lmGpuTextureLibrary::unloadTextureGroup("play");
    lmGpuTextureLibrary::unloadTextureGroup("warroom");
    alert(word);
}
