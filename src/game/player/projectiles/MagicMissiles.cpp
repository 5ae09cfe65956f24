/*
 * Defines the three mage missiles as data for one class: each variant supplies the flight atlas,
 * the collider radius and the burst. Launching reads the first two, and either kind of collision
 * ends in the same burst.
 */
#include "game/player/projectiles/MagicMissiles.h"

#include "game/player/projectiles/HitKit.h"

PL_DEFINE_CLASS(MagicMissile);

// clang-format off
//                                                   name                     atlas                  radius, burst and its rate
const plVariant<MagicMissile> MagicMissile_standard{{"MagicMissile_standard", "magicMissile",        25, "magicMissileHit",      12}};
const plVariant<MagicMissile> MagicMissile_cinder  {{"MagicMissile_cinder",   "magicMissile_cinder", 25, "cinderFireballHit",    24}};
const plVariant<MagicMissile> MagicMissile_rage    {{"MagicMissile_rage",     "magicMissile_rage",   10, "magicMissileHit_rage", 24}};
// clang-format on

void MagicMissile::listAtlases(plAtlasList& atlases, const Variant& variant)
{
    // The burst is listed with the missile so that it is loaded before the first hit.
    atlases.insert(atlases.end(), {variant.atlas, variant.burstAtlas});
}

void MagicMissile::setupProjectile(const Launch& launch)
{
    collider().circle(variant_.radius);
    setup(variant_.atlas, launch);
}

void MagicMissile::burst()
{
    // The rate is passed explicitly because the standard burst runs at 12, half the default of
    // effect.
    hitKit::effect(variant_.burstAtlas, position(), variant_.burstFps);
}

void MagicMissile::onElementCollision(LevelElement& target)
{
    burst();
    // Only a struck element has a material to sound; on the ground the burst is silent.
    hitKit::materialSound(target);
}
