/*
 * Moves flying projectiles and keeps their pictures in step with the flight. The setup method
 * stores the launch, starts the picture through beginFlight and then lets fly run on each tick;
 * subclasses override those two to turn or tumble.
 */
#include "game/player/projectiles/ProjectileMotion.h"

#include "core/Scene.h"
#include "playloom/utils/Numbers.h"

#include <cmath>

PL_DEFINE_CLASS(ProjectileMotion);
PL_DEFINE_CLASS(ProjectileMotionRotation);
PL_DEFINE_CLASS(ProjectileMotionRandomRotation);

void ProjectileMotion::setup(std::string_view atlas, const Launch& launch)
{
    gravity_ = launch.gravity;
    moveTo(launch.from);
    velX = launch.velocity.x;
    velY = launch.velocity.y;
    actor().addAnimationUsingTexturesFromLibraryAtlas(atlas, flight.text(), flight);
    // Comes after the velocity is set, because the rotating flier takes its first angle from it.
    beginFlight();
    actor().center().attach(layer::projectile);
    // Before the start, so that each tick's gravity is felt by that tick's move.
    $activate("fly");
    start();
}

void ProjectileMotion::onCreate()
{
    stationary = true;
    createActor();
    projectile().setup();
}

void ProjectileMotionRotation::updateRotation()
{
    // Y grows downward, hence the minus: straight up gives 0, and level flight to the right gives
    // a quarter turn.
    actor().setRotation(std::atan2(velX, -velY));
}

void ProjectileMotionRotation::beginFlight()
{
    Super::beginFlight();
    updateRotation();
}

void ProjectileMotionRotation::fly()
{
    updateRotation();
    Super::fly();
}

void ProjectileMotionRandomRotation::groundBounce(double k, int count, int max)
{
    tumble.reverse = true;
    // The square makes the gain fade fast: with k = 110 and max = 3, counts 0, 1 and 2 add 990,
    // 440 and 110, and count 3 adds nothing.
    if (count <= max)
        tumble.angularVel += std::abs(k * (max - count) * (max - count));
}

void ProjectileMotionRandomRotation::fly()
{
    Super::fly();
    // The last frame repeats the first, so it is left out of the cycle. A strip of one frame has
    // nothing to turn and would make the modulo below divide by zero.
    const int cycle = actor().totalFrames() - 1;
    if (cycle < 1)
        return;

    tumble.angularVel *= tumble.angularDecay;
    tumble.deltaFrames += tumble.angularVel * plTime::deltaTS() / actor().fps();
    const int whole = pl::toWhole(tumble.deltaFrames);
    if (whole < 1)
        return;
    tumble.deltaFrames -= whole;
    // Going back is done by adding the complement, which keeps the frame from turning negative: in
    // a cycle of 8, three back from frame 1 is 1 + 5 = 6.
    const int step = tumble.reverse ? cycle - whole % cycle : whole % cycle;
    tumble.currentFrame = (tumble.currentFrame + step) % cycle;
    actor().gotoAndStop(flight, tumble.currentFrame);
}
