#pragma once

#include "gui/warRoom/WarRoomLoot.h"

/// The map room shows the player's loot and medals just as the war room does.
using MaproomLoot = WarRoomLoot;
