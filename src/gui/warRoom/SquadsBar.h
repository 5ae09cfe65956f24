#pragma once

#include "gui/warRoom/WarRoomWidget.h"

#include <array>

/// The war room's footer: the sockets of the equipped fortress, and the command points that the level starts with.
class SquadsBar : public WarRoomWidget {
    PL_DECLARE_CLASS(SquadsBar, WarRoomWidget);

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    PL_METHOD(void, onCastleEquiped)(int castleID);

    std::array<SquadSocket*, socketCount> sockets_{};
    lmSceneNode* commandPoints_ = nullptr;
};
