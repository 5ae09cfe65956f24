#pragma once

#include "game/player/BurdenDrake.h"
#include "gui/Messages.h"

/// The drake at rest, trying on the fortress that the player is looking at.
class WarRoomCreature : public BurdenDrake {
    PL_DECLARE_CLASS(WarRoomCreature, BurdenDrake);

private:
    void onCreate() override;
    PL_METHOD(void, onSetCastle)(int castleID);
    void wear(int castleID);
};
