#include "game/enemies/projectiles/EnemyArrow.h"

namespace {
constexpr double hitRadius = 20;
constexpr std::string_view dustAtlases[] = {"Dust_poof1", "Dust_poof2", "Dust_poof3"};
} // namespace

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
    atlases.insert(atlases.end(), {variant.atlas, "debrisSplat", "bloodSplat", "Dust_poof1", "Dust_poof2", "Dust_poof3",
                                   "armorHit_small", "armorHit_big"});
}

void EnemyArrow::setupProjectile(const Launch& launch)
{
    setup(variant_.atlas, launch);
    collider().circle(hitRadius);
    entity().setDamage(variant_.damage);
    entity().armorPierceRating = Entity::NONE;
}

void EnemyArrow::onElementCollision(LevelElement& target)
{
    shout(msg::SpawnEffect, {target.tag().check(tags::rockMaterial) ? "debrisSplat" : "bloodSplat", position()});
    if (const int armor = target.entity().armorRating; armor > Entity::NONE)
        shout(msg::SpawnEffect, {armor == Entity::LIGHT ? "armorHit_small" : "armorHit_big", position(), 24});
}

void EnemyArrow::onGroundCollision()
{
    shout(msg::SpawnEffect, {dustAtlases[irand(2)], {x, y + rand(5)}, 24});
}
