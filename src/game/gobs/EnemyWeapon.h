#pragma once

#include "game/gobs/LevelComponent.h"
#include "game/utils/MotionUtils.h"

class ProjectileElement;

/// Speeds are design units per second, gravities design units per second squared.
struct EnemyBallistics {
    double vxStart = 0;
    /// Counts only with `Growth::abs`.
    double vxBonus = 0;
    /// Up to this much is added to the horizontal speed by chance.
    double vxRand = 0;
    double gravityStart = 0;
    double gravityBonus = 0;
    double gravityRand = 0;
};

/// One launcher of an enemy. Its projectiles belong to the level, so they fly on when the enemy dies.
class EnemyWeapon : public LevelComponent, public EnemyBallistics {
    PL_DECLARE_CLASS(EnemyWeapon, LevelComponent);

public:
    void setBallistics(const EnemyBallistics& ballistics) { static_cast<EnemyBallistics&>(*this) = ballistics; }

    /// Sends a projectile on an arc through `target`; without one, it stands where it is made. Null in a replay (see
    /// plReplay), whose shot was fired by the first entry.
    ProjectileElement* createProjectile(plType<ProjectileElement> type, Point from, std::optional<Point> target = {},
                                        Growth vxFunction = Growth::exp, Growth gravityFunction = Growth::abs);

    double getDamageBonus() const { return damageBonus_; }

private:
    PL_METHOD(void, onAddDamageBonus)(std::string_view, double amount) { damageBonus_ += amount; }
    void onRecycle() override;

    double damageBonus_ = 0;
};
