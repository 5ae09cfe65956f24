#pragma once

#include "playloom/plElement.h"

/// The building that was taken in the level before, flying the player's flag.
class WarRoomVictoryFlag : public plElement {
    PL_DECLARE_CLASS(WarRoomVictoryFlag, plElement);

private:
    void onCreate() override;
};
