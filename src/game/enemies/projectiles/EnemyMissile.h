#pragma once

#include "game/player/projectiles/ProjectileMotion.h"
#include "playloom/core/plVariant.h"

/// A spell or a boulder of the enemy. It stays upright in flight, and bursts in the same way on whatever it meets.
class EnemyMissile final : public ProjectileMotion {
    PL_DECLARE_CLASS(EnemyMissile, ProjectileMotion);

public:
    struct Impact {
        std::string_view atlas;
        double fps = 24;
        /// How far below the missile the burst shows on the fortress.
        double drop = 0;
    };

    struct Variant {
        std::string_view name;
        /// Each missile takes one of them by chance.
        std::span<const std::string_view> looks;
        Damage damage;
        Impact impact;
    };

    explicit EnemyMissile(const Variant& variant) : variant_(variant) {}

    static void listAtlases(plAtlasList& atlases, const Variant& variant);

    void setupProjectile(const Launch& launch) override;

private:
    void burstAt(Point at) { shout(msg::SpawnEffect, {variant_.impact.atlas, at, variant_.impact.fps}); }

    PL_METHOD(void, onElementCollision)() { burstAt({x, y() + variant_.impact.drop}); }
    PL_METHOD(void, onGroundCollision)() { burstAt(position()); }

    const Variant& variant_;
};

extern const plVariant<EnemyMissile> BattleMage_MagicMissile, BattleMage_MagicMissile_Cinder,
    WizardTower_MagicMissile_Standard, WizardTower_MagicMissile_Cinder, GoblinCastle02_MagicMissile_Cinder,
    Elemental_Cinder_Fireball, Elemental_Rock_Boulder;
