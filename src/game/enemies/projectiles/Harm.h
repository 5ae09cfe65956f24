#pragma once

#include "game/level/LevelElement.h"

/// Gives a projectile of the enemy its damage. Only blows pierce armour.
inline void makeHarmful(LevelElement& projectile, const Damage& damage, int armorPierceRating = Entity::NONE)
{
    projectile.entity().setDamage(damage);
    projectile.entity().armorPierceRating = armorPierceRating;
}
