#pragma once

#include "gui/warRoom/WarRoomWidget.h"

/// The player's loot and medals, on a plate in the top right corner.
class WarRoomLoot : public WarRoomWidget {
    PL_DECLARE_CLASS(WarRoomLoot, WarRoomWidget);

public:
    void setLootDisplay(int loot);
    void setBadgesDisplay(int badges);

private:
    void onCreate() override;
    PL_METHOD(void, onLootUpdated)() { setLootDisplay(profile().getLoot()); }
    PL_METHOD(void, onSquadPurchase)() { onLootUpdated(); }
    PL_METHOD(void, onUnitPurchase)() { onLootUpdated(); }
    PL_METHOD(void, onCastlePurchased)() { onLootUpdated(); }

    lmGpuTextNode* loot_ = nullptr;
    lmGpuTextNode* badges_ = nullptr;
};
