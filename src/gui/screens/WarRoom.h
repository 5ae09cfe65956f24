#pragma once

#include "core/flow/Screen.h"
#include "gui/screens/TutorialQueues.h"
#include "gui/warRoom/Messages.h"

/// The screen between the map and the battle, where the player buys fortresses and squads and chooses who rides. It
/// also tells the war-room tutorial when the player has done what a step asks.
class WarRoom : public Screen {
    PL_DECLARE_CLASS(WarRoom, Screen);

private:
    void onCreate() override;
    PL_METHOD(void, onBackgroundSetup)();
    void build() override;
    void onRelease() override { shout(msg::UnloadTutorial); }

    PL_METHOD(void, onLoadScreenDone)() { tutorials_.restart(); }
    PL_METHOD(void, onTutorialStepComplete)(std::string_view queue);
    PL_METHOD(void, onTutorialStepTrigger)(std::string_view queue, std::string_view tutorialId, std::string_view step);
    PL_METHOD(void, onSquadSelected)(int squadID) { completeSpearStep(squadID, "selectSpear"); }
    PL_METHOD(void, onSquadPurchase)(int squadID) { completeSpearStep(squadID, "purchaseSpear"); }
    PL_METHOD(void, onSquadEquiped)(int squadID) { completeSpearStep(squadID, "positionSpear"); }
    void completeSpearStep(int squadID, std::string_view step);

    PL_METHOD(void, onScreenButtonClicked)(plName button);
    PL_METHOD(void, onWarroomScreenSoundPlay)(plName id, bool loop, plName soundLayer);

    const TutorialQueues tutorials_ = TutorialQueues::ofCurrentLevel("outpost");
};
