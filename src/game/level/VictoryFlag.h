#pragma once

#include "game/level/FlagBuilding.h"

/// The end of a level. It stops the fortress for good, and falls as soon as nothing else of the enemy is left.
class VictoryFlag : public FlagBuilding {
    PL_DECLARE_CLASS(VictoryFlag, FlagBuilding);

private:
    void flagDrop();
    void captureFlag() { shout(msg::LevelComplete); }

    void onCreate() override;
    PL_METHOD(void, onAtStopCreatureRange)();
    PL_METHOD(void, $winCheck_onUpdate)();
};
