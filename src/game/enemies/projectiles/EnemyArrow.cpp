/*
 * Holds the table of enemy arrows, spears and cannonballs and the code they share. A row gives the
 * atlas and the damage; setupProjectile passes the atlas and launch to the base for the flight,
 * then adds the collider and the harm. The two collision methods only choose which effects to
 * show.
 */
#include "game/enemies/projectiles/EnemyArrow.h"

#include "game/enemies/projectiles/Harm.h"
#include "game/player/projectiles/HitKit.h"

PL_DEFINE_CLASS(EnemyArrow);

namespace {
constexpr double hitRadius = 20;
} // namespace

// The art does not tell the strength: "spearStandard" deals 5 from the DoomWagon, 10 from the
// castle and 50 from the Ballista.
const plVariant<EnemyArrow> DartGoblin_Arrow{{"DartGoblin_Arrow", "arrow_rot", {.physical = 2}}},
    DartGoblinCinder_Arrow{{"DartGoblinCinder_Arrow", "Arrow_cinder", {.physical = 2, .cinder = 2}}},
    DartTower_Arrow{{"DartTower_Arrow", "arrow_rot", {.physical = 2}}},
    DartTowerCinder_Arrow{{"DartTowerCinder_Arrow", "Arrow_cinder", {.physical = 2, .cinder = 2}}},
    Dirigible_Arrow{{"Dirigible_Arrow", "arrow_rot", {.physical = 2}}},
    Glider_Arrow{{"Glider_Arrow", "arrow_rot", {.physical = 5}}},
    GoblinCastle01_Arrow{{"GoblinCastle01_Arrow", "arrow_rot", {.physical = 4}}},
    GoblinCastle01_Spear{{"GoblinCastle01_Spear", "spearStandard", {.physical = 10}}},
    GoblinCastle02_FireArrow{{"GoblinCastle02_FireArrow", "arrow_rage", {.physical = 2, .rage = 2}}},
    DoomWagon_Arrow{{"DoomWagon_Arrow", "spearStandard", {.physical = 5}}},
    Ballista_Spear{{"Ballista_Spear", "spearStandard", {.physical = 50}}},
    GorehornMinor_Cannon{{"GorehornMinor_Cannon", "cannon_rage", {.rage = 60}}},
    GorehornGreater_Cannon{{"GorehornGreater_Cannon", "cannon_rage", {.rage = 60}}};

void EnemyArrow::listAtlases(plAtlasList& atlases, const Variant& variant)
{
    // The strike effects have atlases of their own, which must be listed beside the projectile's.
    atlases.push_back(variant.atlas);
    hitKit::listStrikeSet(atlases);
}

void EnemyArrow::setupProjectile(const Launch& launch)
{
    setup(variant_.atlas, launch);
    // The same radius serves all rows, whatever the size of their art.
    collider().circle(hitRadius);
    makeHarmful(*this, variant_.damage);
}

void EnemyArrow::onElementCollision(LevelElement& target)
{
    hitKit::splat(position(), target);
    hitKit::armorSpark(position(), target);
}

void EnemyArrow::onGroundCollision()
{
    hitKit::dust(position());
}
