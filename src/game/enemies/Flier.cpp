/*
 * Keeps a flier aloft: it is built at cruising height, and while it is "flying" a timer calls
 * decide() of the derived class again and again. The wave follows x rather than time, and
 * bobOffset_ shifts each flier along it by a random amount.
 */
#include "game/enemies/Flier.h"

#include <numbers>

PL_DEFINE_CLASS(Flier);

namespace {

constexpr double bobRadiansPerUnit = 0.02;
constexpr double glideSpeed = 30;
/// The most that a glider climbs or sinks in a second.
constexpr double glideBob = 25;

constexpr EnemyBallistics crossbow{
    .vxStart = 300, .vxRand = 20, .gravityStart = 450, .gravityBonus = 150, .gravityRand = 20};
constexpr Point muzzle{4, -7};

} // namespace

double Flier::bobPhase() const
{
    // A full wave takes 2 * pi / 0.02, about 314 units of x.
    return bobRadiansPerUnit * (x + bobOffset_);
}

void Flier::glide()
{
    velY = glideBob * std::cos(bobPhase());
    updateRotation();
}

bool Flier::tryShot(plType<ProjectileElement> arrow)
{
    // Out of range no chance is rolled, and countShot is reached only when an arrow is fired.
    if (!enemy().inRange() || !shotChances_.roll())
        return false;
    shotChances_.countShot();
    fire(arrow, muzzle);
    return true;
}

void Flier::onCreate()
{
    build({.atlas = airframe_.atlas,
           .shape = Body::circle(airframe_.radius),
           .tags = {airframe_.material, tags::flying_enemy},
           .healthBarScale = 0.5,
           .speed = {glideSpeed}});
    arm(crossbow);
    moveTo({x, cruisingY});
    bobOffset_ = rand2(2 * std::numbers::pi / bobRadiansPerUnit);
    animate(fps, {"flight"});
    actor().setPivotX(airframe_.pivot.x).setPivotY(airframe_.pivot.y);
}

void Flier::$flying_onEnter()
{
    actor().play("flight");
    action().delayMS(airframe_.firstDecisionMs.draw(), &Self::flyingDecision);
}

// The next one is scheduled first, so that a decision which ends the flight cancels it.
void Flier::flyingDecision()
{
    action().delayMS(airframe_.nextDecisionMs.draw(), &Self::flyingDecision);
    decide();
}
