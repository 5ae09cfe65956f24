/*
 * Moves the wrecks of fliers after their death. Both kinds go through appear, which makes the
 * sprite and places it, and then enter the state "falling", whose update adds gravity to velY. The
 * glider leaves that state at the ground and lies still, while the airship keeps falling and is
 * released by a timer.
 */
#include "game/enemies/effects/Wrecks.h"

#include "game/enemies/Body.h"
#include "game/gobs/Sortable.h"
#include "playloom/tools/plTweenT.h"

PL_DEFINE_CLASS(FlyingWreck);
PL_DEFINE_CLASS(DeathEffect_Glider);
PL_DEFINE_CLASS(DeathEffect_Dirigible);

namespace {

constexpr double gliderFps = 12;
constexpr double gliderGravity = 400;
constexpr double gliderFadeS = 1.25;

constexpr double airshipFps = 24;
constexpr double airshipGravity = 25;
constexpr int airshipLastsMs = 2400;
constexpr int explosionEveryMs = 200;
constexpr int finalExplosions = 6;
constexpr Point explosionSpread{148, 128};

} // namespace

void FlyingWreck::appear(const CustomDeathEffectOrder& order, std::string_view atlas, plName animation, double fps,
                         Point pivot)
{
    // An order that names no layer falls back to the common one.
    addAnimations(createActor(order.layer.empty() ? layer::gpuLevel : order.layer), atlas, fps, {animation});
    actor().play(animation).setPivotX(pivot.x).setPivotY(pivot.y);
    sortable().setup();
    moveTo(order.at);
}

void DeathEffect_Glider::setup(const CustomDeathEffectOrder& order)
{
    appear(order, atlas, "falling", gliderFps, pivot);
    fade_ = tween().add(actor(), "fade").alpha(1, 0, gliderFadeS);
    // In the main group, a pause would leave the state and so land the wreck.
    $group("falling", "falling_group");
    $activate("falling");
}

void DeathEffect_Glider::onPause()
{
    if (fade_)
        fade_->pause();
}

void DeathEffect_Glider::onResume()
{
    if (fade_)
        fade_->resume();
}

void DeathEffect_Glider::$falling_onUpdate()
{
    if (paused())
        return;
    velY += gliderGravity * plTime::deltaTS();
    // Looks one step ahead, so the wreck is stopped before it would sink below the ground. At a
    // speed of 480 and a step of 1/60 s it lands once it is less than 8 units above.
    if (y() + velY * plTime::deltaTS() > Scene::groundY)
        $deactivate("falling");
}

void DeathEffect_Glider::$falling_onExit()
{
    // The check above ends the fall slightly early, so the wreck is set exactly on the ground
    // here.
    moveTo({x, Scene::groundY});
    velX = velY = 0;
    actor().stop();
}

void DeathEffect_Dirigible::setup(const CustomDeathEffectOrder& order)
{
    appear(order, atlas, "flight", airshipFps, pivot);
    // The mirroring turns about the pivot set in appear, so the picture flips without leaving its
    // place.
    actor().setScaleX(-1);
    velX = order.startVelocity.x;
    velY = order.startVelocity.y;
    // Delays run 0, 200 and so on up to 2200, which makes twelve single explosions; 2400 is left
    // to the final burst.
    for (int delayMs = 0; delayMs < airshipLastsMs; delayMs += explosionEveryMs)
        action().delayMS(delayMs, &Self::spawnSplosion);
    for (int i = 0; i < finalExplosions; ++i)
        action().delayMS(airshipLastsMs, &Self::spawnSplosion);
    // Due at the same moment as the final burst, and queued after it.
    action().delayMS(airshipLastsMs, &Self::delayRelease);
    $activate("falling");
}

void DeathEffect_Dirigible::spawnSplosion()
{
    shout(msg::SpawnEffect, {explosionAtlas, {x + rand2(explosionSpread.x), y() + rand2(explosionSpread.y)}});
}

void DeathEffect_Dirigible::$falling_onUpdate()
{
    // Gravity is weak here: over the 2.4 s that the airship lasts it adds 60 to the falling speed.
    velY += airshipGravity * plTime::deltaTS();
}
