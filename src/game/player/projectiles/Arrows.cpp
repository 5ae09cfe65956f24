/*
 * Launches arrows and spears and shows what happens when they hit. One class serves all four
 * variants, which differ in atlas, sprite offset and whether a hit sounds. The collision handlers
 * add only effects and sound; the damage is the firing command's business.
 */
#include "game/player/projectiles/Arrows.h"

#include "game/player/projectiles/HitKit.h"

PL_DEFINE_CLASS(Shaft);

const plVariant<Shaft> Arrow_standard{{.name = "Arrow_standard", .atlas = "arrow_rot", .soundsOnHit = false}};
const plVariant<Shaft> Arrow_rage{{.name = "Arrow_rage", .atlas = "arrow_rage"}};
const plVariant<Shaft> Spear_standard{{.name = "Spear_standard", .atlas = "spearStandard", .spriteOffset = {-15, -20}}};
const plVariant<Shaft> Spear_rage{{.name = "Spear_rage", .atlas = "spearRage", .spriteOffset = {-15, -30}}};

namespace {
constexpr double radius = 20;
}

// The strike set belongs to the hit effects, which every variant shows.
void Shaft::listAtlases(plAtlasList& atlases, const Variant& variant)
{
    atlases.push_back(variant.atlas);
    hitKit::listStrikeSet(atlases);
}

void Shaft::setupProjectile(const Launch& launch)
{
    setOffset(variant_.spriteOffset);
    collider().circle(radius);
    setup(variant_.atlas, launch);
}

void Shaft::onElementCollision(LevelElement& target)
{
    hitKit::splat(position(), target);
    hitKit::armorSpark(position(), target);
    if (variant_.soundsOnHit)
        hitKit::materialSound(target);
}

void Shaft::onGroundCollision()
{
    hitKit::dust(position());
}
