/*
 * Takes a spike through raising, a pause and lowering, after which it is released. Its collider
 * and damage are set once at launch and left alone, so it harms in all three phases.
 */
#include "game/enemies/projectiles/CinderSpike.h"

#include "game/enemies/Body.h"
#include "game/enemies/projectiles/Harm.h"

PL_DEFINE_CLASS(Elemental_Cinder_Spike);

namespace {
constexpr std::string_view looks[] = {"spike01", "spike02", "spike03"};
constexpr Point pictureCentre{0, -150};
constexpr double fps = 24;
constexpr ColliderShape shape = Body::box(-30, -200, 75, 200);
constexpr Damage damage{.physical = 30, .cinder = 10};
constexpr double standMs = 500;
} // namespace

void Elemental_Cinder_Spike::listAtlases(plAtlasList& atlases)
{
    atlases.insert(atlases.end(), std::begin(looks), std::end(looks));
}

void Elemental_Cinder_Spike::setupProjectile(const Launch& launch)
{
    addAnimations(actor(), pick(looks), fps, {"rise", "lower"});
    actor().center();
    moveTo(launch.from);
    // The sprite is centred, so it is lifted by 150 to stand on the launch point.
    setOffset(pictureCentre);
    start();
    reshape(*this, shape);
    makeHarmful(*this, damage);
    $activate("raising");
}

void Elemental_Cinder_Spike::onCreate()
{
    createActor(layer::projectile);
    // Release is left to the end of the lowering animation.
    projectile().manualRelease = true;
    $group("raising", "spike_attack");
    $group("lowering", "spike_attack");
}

void Elemental_Cinder_Spike::$raising_onAnimationEnd()
{
    // The raising state lasts through the wait, as the next state is only activated when the delay
    // is over.
    action().delayMS(standMs, &Self::$activate, "lowering");
}
