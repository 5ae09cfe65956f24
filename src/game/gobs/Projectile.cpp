/*
 * Decides when a projectile ends: the ground and screen tests and the collision messages lead to
 * `releaseProjectile`. With `manualRelease` set, the events are still told but the element stays.
 */
#include "game/gobs/Projectile.h"

#include "core/Scene.h"
#include "game/level/LevelElement.h"

#include <algorithm>

PL_DEFINE_CLASS(Projectile);

namespace {
/// How far beyond the top or a side of the design space a projectile is lost.
constexpr double screenMargin = 100;
} // namespace

void Projectile::registerDefensiveTarget(LevelElement& target)
{
    link().add(&target, "defensiveTarget");
}

LevelElement* Projectile::defensiveTarget() const
{
    return link().get<LevelElement>("defensiveTarget");
}

bool Projectile::hasDealtDamage(const LevelElement& target) const
{
    return std::ranges::find(hit_, &target, &plHandle<LevelElement>::get) != hit_.end();
}

void Projectile::releaseProjectile()
{
    if (!manualRelease)
        element().delayRelease();
}

void Projectile::testGroundCollision()
{
    LevelElement& shot = element();
    // Only a falling shot can land, so one that has just bounced is not caught again on its way
    // up.
    if (shot.y() <= Scene::groundY || shot.velY <= 0)
        return;
    shot.moveTo({shot.x, Scene::groundY});
    shot.updatePosition();
    // Bouncing comes first, so a bouncy shot never ends on the ground. A factor of 0.5 turns a
    // speed of 300 into -150.
    if (bounceFactor_) {
        shot.velY *= -*bounceFactor_;
        tell(msg::onGroundBounce);
    } else if (!defensiveTarget()) {
        tell(msg::onGroundCollision);
        releaseProjectile();
    }
}

void Projectile::testScreenCollision()
{
    const LevelElement& shot = element();
    if (shot.y() < -screenMargin || shot.x < -screenMargin || shot.x > Scene::SCENE_WIDTH + screenMargin)
        releaseProjectile();
}

void Projectile::onCollide(LevelElement& target)
{
    if (hasDealtDamage(target))
        return;
    // Recorded before any event is told, so a handler that leads to the same collision again finds
    // the target already hit.
    hit_.emplace_back(target);
    if (!hitsLeft_) {
        tell(msg::onElementCollision, target);
        releaseProjectile();
        return;
    }
    tell(msg::onElementPassthrough, target);
    // `noLimit` is not above 0, so it is never counted down. A count of 2 reaches 0 at the second
    // target and ends the flight there.
    if (hitsLeft_ > 0 && --*hitsLeft_ == 0) {
        tell(msg::onPassthroughLimitReached, target);
        releaseProjectile();
    }
}

void Projectile::onDefensiveCollide()
{
    tell(msg::onDefensiveExplosionCollision);
    releaseProjectile();
}

void Projectile::onRecycle()
{
    manualRelease = defensiveExplosion = false;
    bounceFactor_.reset();
    hitsLeft_.reset();
    hit_.clear();
}
