#pragma once

#include "core/ui/Widget.h"
#include "game/player/Squad.h"

/// The footer's button for one squad. It selects the squad, and shows whether that is selected, switched on and ready.
/// Its icon flashes once for each time that the squad acts.
class HUDSquad : public Widget {
    PL_DECLARE_CLASS(HUDSquad, Widget);

public:
    HUDSquad& setup(int socket, Squad& squad);

private:
    void onShow() override;
    void onHide() override;
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    PL_METHOD(void, onSquadSelected)(int squadID, Squad* squad);
    PL_METHOD(void, onSquadDeselected)(Squad& squad);
    PL_METHOD(void, onSquadReady)(Squad& squad) { showReady(squad, true); }
    PL_METHOD(void, onSquadNotReady)(Squad& squad) { showReady(squad, false); }
    PL_METHOD(void, onSquadEnabled)(Squad& squad);
    PL_METHOD(void, onSquadDisabled)(Squad& squad);
    PL_METHOD(void, onSquadAction)(Squad& squad);

    bool isMine(const Squad* squad) const { return squad && squad == squad_.get(); }
    void showReady(const Squad& squad, bool ready);
    void showIcon(plName look, platform::BlendMode blending = platform::BlendMode::normal);
    void flash();
    void endFlash();

    plHandle<Squad> squad_;
    /// The ring with the ready marker, and the hit circle.
    Control button_;
    lmGpuAnimatedSpriteNode* icon_ = nullptr;
    lmGpuAnimatedSpriteNode* ring_ = nullptr;
    lmGpuSceneNode* readyMarker_ = nullptr;
    bool flashing_ = false;
    int flashesOwed_ = 0;
};

/// The mark that the footer shows in a socket without a squad, whether the fortress has no squad there or no socket.
class HUDEmptySquad : public Widget {
    PL_DECLARE_CLASS(HUDEmptySquad, Widget);

public:
    HUDEmptySquad& setup(int socket);

private:
    void onShow() override { mark_->attach(layer::gui_back); }
    void onHide() override { mark_->detach(); }

    lmGpuSceneNode* mark_ = nullptr;
};
