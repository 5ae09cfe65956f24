#pragma once

#include "game/level/LevelElement.h"

/// The sights and sounds of a hit, chosen by what was hit.
namespace hitKit {

/// Most hit effects are drawn at twice the usual rate.
inline constexpr double fastFps = 24;

/// The atlases of `splat`, of `armorSpark`, and of all three with `dust`.
void listSplats(plAtlasList& atlases);
void listSparks(plAtlasList& atlases);
void listStrikeSet(plAtlasList& atlases);

/// Chips from rock, blood from all else.
void splat(Point at, LevelElement& target);
/// The heavier the armour, the bigger.
void armorSpark(Point at, LevelElement& target);
void materialSound(LevelElement& target);
void dust(Point at);

/// A little lower by chance, so that effects on the ground line do not stand in a row.
Point roughly(Point at);
void effect(std::string_view atlas, Point at, double fps = fastFps);
/// Plays through the battle screen, so that it outlasts the projectile.
void sound(plName id);

} // namespace hitKit
