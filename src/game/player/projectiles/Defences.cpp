/*
 * Sets up the pieces of a defence against enemy projectiles: two carriers, the unseen circle they
 * are sent to, and two kinds of shield. The shields share raise, which turns a standing element
 * into a hit area with a limited life, and differ in size, duration and picture. Each setup method
 * shapes the collider first and places or launches the element last, because that last call also
 * starts it.
 */
#include "game/player/projectiles/Defences.h"

#include "core/Scene.h"
#include "game/player/projectiles/HitKit.h"

PL_DEFINE_CLASS(Arrow_defensive);
PL_DEFINE_CLASS(MagicMissile_defensive);
PL_DEFINE_CLASS(DefensiveProjectileCollider);
PL_DEFINE_CLASS(Shield);
PL_DEFINE_CLASS(DefensiveExplosion);
PL_DEFINE_CLASS(DefensiveRainbow);

namespace {

constexpr double flakArrowRadius = 30;
constexpr double shieldMissileRadius = 25;
constexpr double targetPointRadius = 30;
constexpr int mostCatches = 1000;

constexpr std::string_view flakAtlas = "smallExplosion01";
constexpr double flakRadius = 100;
constexpr double flakLifeMs = 350;

constexpr std::string_view rainbowAtlas = "rainbow";
constexpr Point rainbowOffset{-360, -180};
constexpr double rainbowRadius = 300;
constexpr double rainbowLifeMs = 2000;

} // namespace

void Arrow_defensive::listAtlases(plAtlasList& atlases)
{
    // The arrow itself draws only arrow_rot; the flak atlas is the one that DefensiveExplosion
    // shows.
    atlases.insert(atlases.end(), {"arrow_rot", flakAtlas, "Dust_poof1"});
}

void Arrow_defensive::setupProjectile(const Launch& launch)
{
    collider().circle(flakArrowRadius);
    setup("arrow_rot", launch);
}

void MagicMissile_defensive::listAtlases(plAtlasList& atlases)
{
    atlases.insert(atlases.end(), {"magicMissile", "magicMissileHit"});
}

void MagicMissile_defensive::setupProjectile(const Launch& launch)
{
    collider().circle(shieldMissileRadius);
    setup("magicMissile", launch);
}

void DefensiveProjectileCollider::setupProjectile(const Launch& launch)
{
    collider().circle(targetPointRadius);
    setup(launch.from);
}

void Shield::raise(Point at, double radius, double lifeMs)
{
    collider().circle(radius);
    // A shield must outlast its first catch, so it is given a high allowance of hits and ends by
    // the timer below.
    projectile().passthrough(mostCatches);
    projectile().defensiveExplosion = true;
    action().delayMS(lifeMs, &Self::delayRelease);
    setup(at);
}

void DefensiveExplosion::listAtlases(plAtlasList& atlases)
{
    atlases.push_back(flakAtlas);
}

void DefensiveExplosion::setupProjectile(const Launch& launch)
{
    raise(launch.from, flakRadius, flakLifeMs);
    // The burst is a separate effect, so this element needs no actor of its own.
    hitKit::effect(flakAtlas, launch.from);
}

void DefensiveRainbow::listAtlases(plAtlasList& atlases)
{
    atlases.push_back(rainbowAtlas);
}

void DefensiveRainbow::setupProjectile(const Launch& launch)
{
    // Keeps the scrolling ground from carrying the dome away; the flak burst leaves this unset.
    stationary = true;
    setOffset(rainbowOffset);
    createActor(layer::fx).addAnimationUsingTexturesFromLibraryAtlas(rainbowAtlas, "effect");
    actor().play("effect");
    raise(launch.from, rainbowRadius, rainbowLifeMs);
}
