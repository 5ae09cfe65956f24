#pragma once

#include "gui/warRoom/WarRoomLoot.h"

/// The player's loot and medals as the war room shows them, on a plate of their own.
class MaproomLoot : public WarRoomLoot {
    PL_CLASS(MaproomLoot, WarRoomLoot);

    /// From the screen's top right corner.
    static constexpr Point plateCorner{-488, -54};

    void onCreate() override
    {
        auto& plate = piece("pannel_loot", plateCorner, "HUDTop");
        plate.setPivotX(plate.width()).setScaleX(-1);
        Super::onCreate();
    }
};
