#pragma once

#include "autoplay/Guide.h"
#include "autoplay/Loadout.h"
#include "core/data/MapData.h"

namespace autoplay {

/// In the map room: turns to the map and taps the level's node.
void pickLevel(Hand& hand, const MapData& map, const LevelNodeData& node);

/// In the war room: does what its tutorial asks, if that shows.
void learnTheWarRoom(Hand& hand, const Guide& guide);

/// In the war room: buys what is missing and drags every squad to its socket.
void equip(Hand& hand, const Loadout& loadout);

} // namespace autoplay
