#pragma once

#include "game/Messages.h"

/// The root of one battle. It owns the squads, the HUD, the rules and the fortress, leads them through the set-up,
/// and keeps the pause, which is one flag and not a count.
class Game : public plElement {
    PL_DECLARE_CLASS(Game, plElement);

private:
    void onCreate() override;
    void onPause() override { shout(msg::PausePlay); }
    void onResume() override { shout(msg::ResumePlay); }

    PL_METHOD(void, onLevelAssetsLoaded)();
    PL_METHOD(void, onStartPlay)() { shout(msg::ShowHUD); }
    PL_METHOD(void, onScreenButtonClicked)(plName button);
    PL_METHOD(void, onSuspendPauseGame)();
    PL_METHOD(void, onPauseGame)() { pause(); }
    PL_METHOD(void, onResumeGame)() { resume(); }
    PL_METHOD(void, onVictoryConditionMet)() { shout(msg::GameWin); }
    PL_METHOD(void, onLoseConditionMet)() { shout(msg::GameLose); }
};
