#pragma once

#include "core/flow/Screen.h"
#include "gui/Messages.h"

class Navigation;
class unlockPopupQueue;

/// What the screens after a battle share: a panel with the results sheet, and a bar that leads on.
class PostBattle : public Screen {
    PL_DECLARE_CLASS(PostBattle, Screen);

protected:
    void buildResults(Navigation& bar, std::string_view headerFrame, plName kind);
    /// Whether the next screen has been asked for.
    bool leaving() const { return leaving_; }

private:
    PL_METHOD(void, onScreenButtonClicked)(plName word);

    bool leaving_ = false;
};

/// After a win. The curtain rises once the pictures of whatever the win has unlocked are there for their cards.
class Victory : public PostBattle {
    PL_DECLARE_CLASS(Victory, PostBattle);

private:
    void onCreate() override { loadGroup("victory"); }
    void build() override;
    void onTextureCreationComplete(plName report) override;

    PL_METHOD(void, onAddUnlockPop)(const UnlockedItem& item);
    PL_METHOD(void, onShowUnlockPops)();
    PL_METHOD(void, onHideUnlockPop)();
    PL_METHOD(void, onPopPause)() { Scene::setScreenInput(false); }
    PL_METHOD(void, onPopResume)();

    unlockPopupQueue& unlocks();
};

/// After the fortress has fallen.
class Loss : public PostBattle {
    PL_DECLARE_CLASS(Loss, PostBattle);

private:
    void onCreate() override { loadGroup("retreat"); }
    void build() override;
};

/// After the player has left a battle through the pause menu.
class Retreat : public PostBattle {
    PL_DECLARE_CLASS(Retreat, PostBattle);

private:
    void onCreate() override { loadGroup("retreat"); }
    void build() override;
};
