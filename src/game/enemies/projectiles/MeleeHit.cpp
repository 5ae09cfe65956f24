/*
 * Turns a row of the table into a blow at the launch point, with a collider and damage but no
 * picture, hence no atlas to list.
 */
#include "game/enemies/projectiles/MeleeHit.h"

#include "game/enemies/projectiles/Harm.h"

PL_DEFINE_CLASS(MeleeHit);

// The third value is the armour pierced. The fourth is the radius, which stays 20 except for
// GorehornGreater_Melee.
const plVariant<MeleeHit> ClobberfiendStandard_Melee{{"ClobberfiendStandard_Melee", {.physical = 20}, Entity::LIGHT}},
    ClobberfiendArmored_Melee{{"ClobberfiendArmored_Melee", {.physical = 22}, Entity::MEDIUM}},
    ClobberfiendHeavyArmored_Melee{{"ClobberfiendHeavyArmored_Melee", {.physical = 40}, Entity::HEAVY}},
    ClobberKingStandard_Melee{{"ClobberKingStandard_Melee", {.physical = 40}, Entity::LIGHT}},
    ClobberKingArmored_Melee{{"ClobberKingArmored_Melee", {.rage = 40}, Entity::LIGHT}},
    GorehornGreater_Melee{{"GorehornGreater_Melee", {.rage = 80}, Entity::NONE, 25}};

void MeleeHit::setupProjectile(const Launch& launch)
{
    setup(launch.from);
    collider().circle(variant_.radius);
    makeHarmful(*this, variant_.damage, variant_.pierce);
}
