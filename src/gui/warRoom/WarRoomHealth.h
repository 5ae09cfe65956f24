#pragma once

#include "gui/Messages.h"
#include "gui/game/HealthPanel.h"

/// The health of the fortress that the war room has on display.
class WarRoomHealth : public HealthPanel {
    PL_DECLARE_CLASS(WarRoomHealth, HealthPanel);

private:
    void onCreate() override;
    PL_METHOD(void, onSetCastle)(int castleID);
};
