/*
 * Places and starts the projectiles that do not fly. A blast also plays its animation once, and
 * the end of that animation releases it.
 */
#include "game/player/projectiles/ProjectileElement.h"

#include "core/Scene.h"

PL_DEFINE_CLASS(ProjectileElement);
PL_DEFINE_CLASS(StaticProjectile);
PL_DEFINE_CLASS(ExplosionProjectile);

void StaticProjectile::setup(Point at)
{
    moveTo(at);
    start();
}

void ExplosionProjectile::setup(std::string_view atlas, Point at)
{
    actor().addAnimationUsingTexturesFromLibraryAtlas(atlas, "effect");
    // Must not loop, since the release waits for the animation to end.
    actor().play("effect", false).center();
    moveTo(at);
    projectile().setup();
    start();
}

void ExplosionProjectile::onCreate()
{
    createActor(layer::fx);
}
