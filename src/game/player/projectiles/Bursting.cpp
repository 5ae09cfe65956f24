/*
 * Bursts rocks, barrels and cannonballs on impact and finds the enemies within reach. The
 * projectile deals no damage itself: it reports each enemy to the command that created it, whose
 * onAOECollision strikes them. Rocks and barrels burst on the ground, the cannonball also on an
 * enemy.
 */
#include "game/player/projectiles/Bursting.h"

#include "game/player/projectiles/HitKit.h"
#include "game/player/projectiles/Rocks.h"

PL_DEFINE_CLASS(BurstingProjectile);
PL_DEFINE_CLASS(Rock_thud);
PL_DEFINE_CLASS(Rock_barrel);
PL_DEFINE_CLASS(Cannonball_standard);

namespace {

constexpr std::string_view rockHitAtlas = "catapultRockHit";
constexpr std::string_view explosionAtlas = "smallExplosion01";

constexpr Point lobbedSpriteOffset{-15, -40};
constexpr double lobbedBurstRadius = 50;
constexpr double thudRadius = 20;
constexpr double barrelRadius = 5;
constexpr double ballRadius = 20;
constexpr double ballBurstRadius = 60;

} // namespace

// Borrows the projectile's own collider for the burst. A barrel's radius goes from 5 to 50 while
// the shape is taken, then back to 5. It must be restored before the loop, because the calls there
// can lead back into this method.
void BurstingProjectile::aoe(double radius)
{
    const double flightRadius = std::exchange(collider().radius, radius);
    const PlacedShape burst = collider().placed();
    collider().radius = flightRadius;

    for (plElement* tagged : plTagT::getObjects(tags::enemy))
        if (auto* enemy = tagged->as<LevelElement>(); enemy && burst.overlaps(enemy->collider().placed()))
            creator()->callMethod(msg::onAOECollision, *this, *enemy);
}

// Both effects sit above the landing point, since smaller y is higher. The second is scattered a
// little so that impacts do not all look alike.
void BurstingProjectile::showImpact(std::string_view atlas)
{
    hitKit::effect(rockGroundHitAtlas, {x, y() - 20});
    hitKit::effect(atlas, hitKit::roughly({x, y() - 40}));
}

void Rock_thud::listAtlases(plAtlasList& atlases)
{
    atlases.insert(atlases.end(), {rockGroundHitAtlas, rockHitAtlas});
    atlases.insert(atlases.end(), plainRocks.begin(), plainRocks.end());
}

void Rock_thud::setupProjectile(const Launch& launch)
{
    projectile().passthrough();
    setOffset(lobbedSpriteOffset);
    collider().circle(thudRadius);
    setup(pick(plainRocks), launch);
}

void Rock_thud::onGroundCollision()
{
    aoe(lobbedBurstRadius);
    hitKit::sound("Trebucheut_Hit");
    showImpact(rockHitAtlas);
}

void Rock_barrel::listAtlases(plAtlasList& atlases)
{
    atlases.insert(atlases.end(), {explosionAtlas, rockGroundHitAtlas, rockHitAtlas, "explosiveBarrel"});
}

void Rock_barrel::setupProjectile(const Launch& launch)
{
    setOffset(lobbedSpriteOffset);
    collider().circle(barrelRadius);
    setup("explosiveBarrel", launch);
}

// Touching an enemy only makes a sound. The burst waits for the ground.
void Rock_barrel::onElementCollision(LevelElement& target)
{
    hitKit::materialSound(target);
}

void Rock_barrel::onGroundCollision()
{
    aoe(lobbedBurstRadius);
    hitKit::sound("explode");
    hitKit::sound("wood");
    showImpact(explosionAtlas);
}

void Cannonball_standard::listAtlases(plAtlasList& atlases)
{
    atlases.insert(atlases.end(), {rockGroundHitAtlas, rockHitAtlas, "cannon_standard"});
    hitKit::listSparks(atlases);
}

void Cannonball_standard::setupProjectile(const Launch& launch)
{
    collider().circle(ballRadius);
    setup("cannon_standard", launch);
}

// Each enemy that the burst reaches comes back here. That ends, because a hit is recorded before it is told.
void Cannonball_standard::onElementCollision(LevelElement& target)
{
    hitKit::effect(rockHitAtlas, position());
    // A nested burst starts from the ball's own position, not the struck enemy's, so the chain
    // does not carry the reach outward.
    aoe(ballBurstRadius);
    hitKit::armorSpark(position(), target);
    hitKit::materialSound(target);
}

void Cannonball_standard::onGroundCollision()
{
    aoe(ballBurstRadius);
    hitKit::effect(rockGroundHitAtlas, position());
    hitKit::effect(rockHitAtlas, hitKit::roughly(position()));
}
