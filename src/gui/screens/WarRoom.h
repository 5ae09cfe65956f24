#pragma once

#include "core/tutorial/NamedSteps.h"
#include "gui/screens/TutorialScreen.h"
#include "gui/warRoom/Messages.h"

/// The screen between the map and the battle, where the player buys fortresses and squads and chooses who rides. It
/// also tells the war-room tutorial when the player has done what a step asks.
class WarRoom : public TutorialScreen {
    PL_DECLARE_CLASS(WarRoom, TutorialScreen);

public:
    WarRoom() : TutorialScreen(queuesOfCurrentLevel("outpost")) {}

private:
    void onCreate() override;
    PL_METHOD(void, onBackgroundSetup)();
    void build() override;

    PL_METHOD(void, onTutorialStepTrigger)(std::string_view queue, std::string_view tutorialId, std::string_view step);
    PL_METHOD(void, onSquadSelected)(int squadID) { completeSpearStep(squadID, tutorialStep::selectSpear); }
    PL_METHOD(void, onSquadPurchase)(int squadID) { completeSpearStep(squadID, tutorialStep::purchaseSpear); }
    PL_METHOD(void, onSquadEquiped)(int squadID) { completeSpearStep(squadID, tutorialStep::positionSpear); }
    void completeSpearStep(int squadID, std::string_view step);

    PL_METHOD(void, onScreenButtonClicked)(plName button);
    PL_METHOD(void, onWarroomScreenSoundPlay)(plName id, bool loop, plName soundLayer);
};
