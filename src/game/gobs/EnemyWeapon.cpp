/*
 * Fires an enemy's projectiles with a speed and gravity that depend on its distance from the
 * fortress. The random parts go into the horizontal speed and the gravity, and the vertical speed
 * is then solved to fit them, so scattered shots still aim at the target.
 */
#include "game/gobs/EnemyWeapon.h"

#include "game/player/BurdenDrake.h"
#include "game/player/projectiles/ProjectileElement.h"
#include "playloom/core/plReplay.h"

PL_DEFINE_CLASS(EnemyWeapon);

ProjectileElement* EnemyWeapon::createProjectile(plType<ProjectileElement> type, Point from,
                                                 std::optional<Point> target, Growth vxFunction, Growth gravityFunction)
{
    if (plReplay::running())
        return nullptr;
    auto& shot = element().creator()->create(type);
    Launch launch{.from = from};
    if (target) {
        const double fortressX = BurdenDrake::post.x;
        // With the fortress at 1000, enemies at 750 and at 1250 both give 0.25.
        const double r = std::abs((fortressX - element().x) / fortressX);
        launch.gravity = MotionUtils::calcGravity(gravityStart, gravityFunction, r, gravityBonus) + rand(gravityRand);
        launch.velocity.x = -MotionUtils::calcVX(vxStart, vxFunction, r, vxBonus) + rand(vxRand);
        launch.velocity.y = MotionUtils::calcVY(from, *target, launch.velocity.x, launch.gravity);
    }
    shot.setupProjectile(launch);
    shot.entity().projectileDamageBonus = damageBonus_;
    return &shot;
}

void EnemyWeapon::onRecycle()
{
    setBallistics({});
    damageBonus_ = 0;
}
