#pragma once

#include "gui/Messages.h"
#include "gui/screens/TutorialScreen.h"

/// The screen during a battle, which draws nothing itself. It starts the battle when the curtain has risen, tells the
/// first tutorial what the player has done, and turns the battle's end into loot and the next screen.
class Play : public TutorialScreen {
    PL_DECLARE_CLASS(Play, TutorialScreen);

public:
    Play() : TutorialScreen(queuesOfCurrentLevel("play")) {}

private:
    void onCreate() override { shout(msg::ScreenLoaded); }
    void onLoadScreenDone() override;
    /// For sounds that outlive the projectile that makes them.
    PL_METHOD(void, onLevelSoundPlay)(plName id, bool loop, plName on) { sound().play(id, loop, on); }

    PL_METHOD(void, onAttemptTutorials)() { attemptTutorials(); }
    void onTutorialStepComplete(std::string_view queue, std::string_view tutorialId, std::string_view step,
                                bool skippedForever) override;
    PL_METHOD(void, onSquadSelected)(int squadId);
    PL_METHOD(void, onSquadEnabled)(Squad& squad);
    PL_METHOD(void, onSquadDisabled)(Squad& squad);
    PL_METHOD(void, onSquadUnitEnabled)(Squad& squad, int enabledUnits);

    PL_METHOD(void, onGameWin)();
    PL_METHOD(void, onGameLose)() { endBattle(msg::StoreGameLoseStats, "missionFail"); }
    PL_METHOD(void, onExitGame)() { endBattle(msg::StoreGameLoseStats, "retreat"); }
    PL_METHOD(void, onRestartGame)() { alert("restart"); }
    void endBattle(const plMessage<void()>& storeLoot, plName word);
};
