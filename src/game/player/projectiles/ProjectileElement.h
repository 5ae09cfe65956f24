#pragma once

#include "game/level/LevelElement.h"

/// How a projectile sets out, in design units and seconds. One that stands where it is made has only `from`.
struct Launch {
    Point from;
    Point velocity;
    double gravity = 0;
};

/// Whatever flies or strikes, on either side. It never picks its victims: the collision pass finds them, and the
/// projectile component calls the hooks.
class ProjectileElement : public LevelElement, public IRecyclable {
    PL_DECLARE_CLASS(ProjectileElement, LevelElement);

public:
    /// Called by the launcher right after creation, to choose the art and the collider and to set out.
    virtual void setupProjectile(const Launch& launch) = 0;
};

/// A hit area that stands on the ground and is carried along by it. It has no picture unless a subclass makes one.
class StaticProjectile : public ProjectileElement {
    PL_DECLARE_CLASS(StaticProjectile, ProjectileElement);

protected:
    void setup(Point at);
    void onCreate() override { projectile().setup(); }
};

/// A blast that stands on the ground and lasts as long as its animation.
class ExplosionProjectile : public ProjectileElement {
    PL_DECLARE_CLASS(ExplosionProjectile, ProjectileElement);

protected:
    void setup(std::string_view atlas, Point at);
    void onCreate() override;

private:
    PL_METHOD(void, onAnimationEnd)() { delayRelease(); }
};
