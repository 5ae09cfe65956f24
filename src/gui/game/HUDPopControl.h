#pragma once

#include "gui/game/PopupIndicator.h"

/// Owns the tabs for new enemies and for tips. It stacks them, the newer on top, and holds the battle while one of
/// their cards is open.
class HUDPopControl : public plElement {
    PL_DECLARE_CLASS(HUDPopControl, plElement);

private:
    struct Tab {
        PopupIndicator* indicator = nullptr;
        /// Whether it has news, also while the pause menu hides it.
        bool out = false;
    };

    void onCreate() override;
    void onShow() override;
    void onHide() override;
    PL_METHOD(void, onAddBeastiaryPop)(std::string_view enemyClass) { announce(enemyClass, enemies_, tips_); }
    PL_METHOD(void, onAddTipPop)(std::string_view tipID);
    PL_METHOD(void, onHideBeastiaryPop)() { putAway(enemies_, tips_); }
    PL_METHOD(void, onHideTipPop)() { putAway(tips_, enemies_); }
    PL_METHOD(void, onPopPause)();
    PL_METHOD(void, onPopResume)();
    PL_METHOD(void, onHelpOpened)();
    PL_METHOD(void, onHelpClosed)();

    static void announce(std::string_view id, Tab& tab, Tab& other);
    static void putAway(Tab& tab, Tab& other);

    Tab enemies_;
    Tab tips_;
};
