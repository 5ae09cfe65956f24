#pragma once

#include "core/flow/Screen.h"
#include "core/profile/Messages.h"
#include "gui/Messages.h"

#include <array>

/// The title screen, with a row for each save slot. A used slot leads to the map room, a new one to the first battle.
class ProfileSelect : public Screen {
    PL_DECLARE_CLASS(ProfileSelect, Screen);

private:
    void onCreate() override { loadGroup("profile"); }
    void build() override;
    void buildBackdrop();
    void buildLogo();
    void buildRow(int row);
    void showSlot(int row);

    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    /// A row takes any finger.
    void onTouchEnd(plTouchable& binding, const plInputEvent& event) override { interaction(binding, event); }

    PL_METHOD(void, onProfileLoaded)() { alert("maproom"); }
    PL_METHOD(void, onProfileSetup)();
    PL_METHOD(void, onClearProfile)(int slot);
    PL_METHOD(void, onProfileSelectSoundPlay)(plName id, bool loop, plName on) { sound().play(id, loop, on); }
    PL_METHOD(void, onTweenEnd)() { logo_->smooth(false); }

    /// What stands in a row for the slot as it is now.
    struct RowContents {
        plHandle<plObject> summary;
        plHandle<plObject> deleteTab;
    };

    lmGpuSpriteNode* logo_ = nullptr;
    Control behindPanel_;
    Control panel_;
    std::array<RowContents, slotCount> rows_;
};
