/*
 * Launches and lands two kinds of rock that share one form of variant data. The bouncing rock
 * passes through enemies, striking each on the way, and loses forward speed at every bounce until
 * it is released. The grape rock flies with its tip forward and reports a single collision with an
 * enemy or the ground. Both pick one of three looks at launch, so all three are listed for
 * loading.
 */
#include "game/player/projectiles/Rocks.h"

#include "game/player/projectiles/HitKit.h"

#include <cmath>

PL_DEFINE_CLASS(BouncingRock);
PL_DEFINE_CLASS(GrapeRock);

namespace {

constexpr RockAtlases rageRocks{"catapultRock01_rage", "catapultRock02_rage", "catapultRock03_rage"};

constexpr double grapeRadius = 20;
constexpr Point grapeDustOffset{-25, -25};

constexpr double bouncingRadius = 25;
/// The shares of its falling and of its forward speed that a rock keeps at a bounce.
constexpr double bounciness = 0.3;
constexpr double rollOn = 0.5;
/// The first bounces turn this share of the forward speed into spin.
constexpr double spinFromBounce = 0.55;
constexpr int spinningBounces = 3;
/// Less than this in a tick is no motion.
constexpr double standstill = 0.01;

void strike(Point at, LevelElement& target)
{
    hitKit::splat(at, target);
    hitKit::materialSound(target);
}

} // namespace

const plVariant<BouncingRock> Rock_bounce{{"Rock_bounce", plainRocks, {-15, -35}}};
// No sprite offset is given here, so it takes the default; the grape rocks never read theirs.
const plVariant<BouncingRock> Rock_bounce_rage{{"Rock_bounce_rage", rageRocks}};
const plVariant<GrapeRock> Rock_grape{{"Rock_grape", plainRocks}};
const plVariant<GrapeRock> Rock_grape_rage{{"Rock_grape_rage", rageRocks}};

void RockVariant::listAtlases(plAtlasList& list) const
{
    list.push_back(rockGroundHitAtlas);
    hitKit::listSplats(list);
    list.insert(list.end(), atlases.begin(), atlases.end());
}

void BouncingRock::setupProjectile(const Launch& launch)
{
    // The rock may be a recycled one, so the count and the spin of its last flight are cleared.
    // This has to precede setup, which shows the current frame of the tumble.
    bounceCount_ = 0;
    tumble = {.angularVel = 2500, .angularDecay = 0.9};
    projectile().bouncy(bounciness);
    projectile().passthrough();
    setOffset(variant_.spriteOffset);
    collider().circle(bouncingRadius);
    setup(pick(variant_.atlases), launch);
}

void BouncingRock::onElementPassthrough(LevelElement& target)
{
    strike(position(), target);
}

void BouncingRock::onGroundBounce()
{
    // The speed is cut before the spin is taken from it: 400 becomes 200, and the first bounce
    // passes on 200 * 0.55 = 110.
    velX *= rollOn;
    groundBounce(velX * spinFromBounce, bounceCount_, spinningBounces);
    // Only the first landing raises the ground effect. The count goes up after groundBounce has
    // read it, so the first bounce counts as 0.
    if (bounceCount_++ == 0)
        hitKit::effect(rockGroundHitAtlas, {x, y() - 20});
    // Compares the distance of one tick, not the speed: at 60 ticks a second the limit is 0.6
    // units a second.
    if (std::abs(velX * plTime::deltaTS()) < standstill) {
        velX = 0;
        delayRelease();
    }
    // Ends the ever smaller hops, which would otherwise go on while the rock rolls.
    if (std::abs(velY * plTime::deltaTS()) < standstill)
        velY = 0;
}

void GrapeRock::setupProjectile(const Launch& launch)
{
    collider().circle(grapeRadius);
    setup(pick(variant_.atlases), launch);
}

void GrapeRock::onElementCollision(LevelElement& target)
{
    strike(position(), target);
}

void GrapeRock::onGroundCollision()
{
    hitKit::sound("rocks_sm_hit_rev");
    // Sent directly because hitKit::effect has no parameter for an offset.
    shout(msg::SpawnEffect, {.atlas = rockGroundHitAtlas,
                             .at = hitKit::roughly(position()),
                             .fps = hitKit::fastFps,
                             .offset = grapeDustOffset});
}
