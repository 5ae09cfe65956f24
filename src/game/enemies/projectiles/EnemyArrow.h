#pragma once

#include "game/player/projectiles/ProjectileMotion.h"
#include "playloom/core/plVariant.h"

/// An arrow, a spear or a cannonball of the enemy. It points along its path, and ends in a splat or a puff of dust.
class EnemyArrow final : public ProjectileMotionRotation {
    PL_DECLARE_CLASS(EnemyArrow, ProjectileMotionRotation);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        Damage damage;
    };

    explicit EnemyArrow(const Variant& variant) : variant_(variant) {}

    static void listAtlases(plAtlasList& atlases, const Variant& variant);

    void setupProjectile(const Launch& launch) override;

private:
    PL_METHOD(void, onElementCollision)(LevelElement& target);
    PL_METHOD(void, onGroundCollision)();

    const Variant& variant_;
};

extern const plVariant<EnemyArrow> DartGoblin_Arrow, DartGoblinCinder_Arrow, DartTower_Arrow, DartTowerCinder_Arrow,
    Dirigible_Arrow, Glider_Arrow, GoblinCastle01_Arrow, GoblinCastle01_Spear, GoblinCastle02_FireArrow,
    DoomWagon_Arrow, Ballista_Spear, GorehornMinor_Cannon, GorehornGreater_Cannon;
