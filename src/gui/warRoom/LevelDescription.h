#pragma once

#include "gui/warRoom/WarRoomWidget.h"

/// The coming level with its goals, the player's best results and the medals won. It hangs off the right edge of the
/// screen, and its tab slides it in and out.
class LevelDescription : public WarRoomWidget {
    PL_DECLARE_CLASS(LevelDescription, WarRoomWidget);

private:
    void onCreate() override;

    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    PL_METHOD(void, onTweenEnd)() { panel_.input->setVisible(true); }

    Control panel_;
    lmSceneNode* directionArrow_ = nullptr;
    bool lvlIn_ = false;
};
