#pragma once

#include "playloom/tools/plTagT.h"

/// The tags by which things on the battlefield find and judge each other.
namespace tags {

inline constexpr plName enemy = "enemy";
inline constexpr plName flying_enemy = "flying_enemy";
inline constexpr plName structure = "structure";
inline constexpr plName loot = "loot";
inline constexpr plName collectable = "collectable";
inline constexpr plName sortable = "sortable";
inline constexpr plName trigger = "trigger";

// What the collision pass pairs up.
inline constexpr plName player_projectile = "player_projectile";
inline constexpr plName player_defensive_projectile = "player_defensive_projectile";
inline constexpr plName enemy_projectile = "enemy_projectile";
inline constexpr plName enemy_projectile_target = "enemy_projectile_target";

// Materials, which choose the splat and the sound of a hit.
inline constexpr plName rockMaterial = "rockMaterial";
inline constexpr plName squishy_small = "squishy_small";
inline constexpr plName squishy_large = "squishy_large";
inline constexpr plName house = "house";
inline constexpr plName castle = "castle";
inline constexpr plName stone = "stone";
inline constexpr plName wood = "wood";

} // namespace tags
