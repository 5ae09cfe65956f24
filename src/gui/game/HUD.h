#pragma once

#include "gui/game/HUDMessages.h"

/// Everything that the player sees and touches over the battlefield. While it is paused, the pause menu stands in for
/// its widgets.
class HUD : public plElement {
    PL_DECLARE_CLASS(HUD, plElement);

private:
    void onCreate() override;
    void onPause() override;
    void onResume() override;
    PL_METHOD(void, onShowHUD)() { $activate("play"); }
    PL_METHOD(void, onShowPauseMenu)() { pause(); }
    PL_METHOD(void, onHidePauseMenu)() { resume(); }

    PL_METHOD(void, $play_onEnter)();
    PL_METHOD(void, $play_onExit)();
    PL_METHOD(void, $pauseMenu_onEnter)();
    PL_METHOD(void, $pauseMenu_onExit)();
};
