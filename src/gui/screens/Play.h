#pragma once

#include "core/flow/Screen.h"
#include "gui/Messages.h"
#include "gui/screens/TutorialQueues.h"

/// The screen during a battle, which draws nothing itself. It starts the battle when the curtain has risen, tells the
/// first tutorial what the player has done, and turns the battle's end into loot and the next screen.
class Play : public Screen {
    PL_DECLARE_CLASS(Play, Screen);

private:
    void onCreate() override { shout(msg::ScreenLoaded); }
    void onRelease() override { shout(msg::UnloadTutorial); }
    PL_METHOD(void, onLoadScreenDone)();
    /// For sounds that outlive the projectile that makes them.
    PL_METHOD(void, onLevelSoundPlay)(plName id, bool loop, plName on) { sound().play(id, loop, on); }

    PL_METHOD(void, onAttemptTutorials)() { tutorials_.advance(); }
    PL_METHOD(void, onTutorialStepComplete)
    (std::string_view queue, std::string_view tutorialId, std::string_view step, bool skippedForever);
    PL_METHOD(void, onSquadSelected)(int squadId);
    PL_METHOD(void, onSquadEnabled)(Squad& squad);
    PL_METHOD(void, onSquadDisabled)(Squad& squad);
    PL_METHOD(void, onSquadUnitEnabled)(Squad& squad, int enabledUnits);

    PL_METHOD(void, onGameWin)();
    PL_METHOD(void, onGameLose)() { endBattle(msg::StoreGameLoseStats, "missionFail"); }
    PL_METHOD(void, onExitGame)() { endBattle(msg::StoreGameLoseStats, "retreat"); }
    PL_METHOD(void, onRestartGame)() { alert("restart"); }
    void endBattle(const plMessage<void()>& storeLoot, plName word);

    const TutorialQueues tutorials_ = TutorialQueues::ofCurrentLevel("play");
};
