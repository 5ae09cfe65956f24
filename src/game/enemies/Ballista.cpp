/*
 * Runs a siege engine as a loop of three states named by strings: `$activate` enters one, and
 * methods named after the state answer its start and the end of its animation. Idle polls the
 * range and then aims, attack fires a spear, and reload leads back to idle. No state moves the
 * engine.
 */
#include "game/enemies/Combatant.h"
#include "game/enemies/projectiles/EnemyArrow.h"

namespace {

constexpr Body body{.atlas = "clobber_ballista",
                    .offset = {-100, -116},
                    .shape = Body::box(-95, -60, 170, 65),
                    .tags = {tags::rockMaterial, tags::wood},
                    .healthBarScale = 2,
                    .spawnOffset = -76};
constexpr double fps = 24;

constexpr EnemyBallistics bow{.vxStart = 600, .vxRand = 20, .gravityBonus = 50, .gravityRand = 20};
constexpr Point muzzle{5, -20};
constexpr double idleCheckMs = 250;
constexpr Between aimMs{1250, 2250};

/// A siege engine that stands where it was put and shoots heavy spears, once the fortress is within its far range.
class Ballista_Standard final : public Combatant {
    PL_CLASS(Ballista_Standard, Combatant);

public:
    static void listAtlases(plAtlasList& atlases)
    {
        atlases.push_back(body.atlas);
        Ballista_Spear.listAtlases(atlases);
    }

private:
    void onCreate() override
    {
        build(body);
        arm(bow);
        animate(fps, {"idle", "reload", "fire"});
    }

    void onStart() override { $activate("idle"); }

    void onKill() override
    {
        playSound("wagon_death");
        fall("destroyed", fps);
    }

    PL_METHOD(void, $idle_onEnter)()
    {
        actor().play("idle");
        action().delayMS(idleCheckMs, &Self::idleCheck);
    }

    void idleCheck()
    {
        // The ratio falls towards the fortress, so there is no nearer limit, and it is not read
        // again after the aiming time. From entering idle to the attack it takes at least 250 +
        // 1250 = 1500 ms, and at most 2500 if the first check finds the fortress in range.
        if (enemy().rangeRatio <= enemy().farRange)
            action().delayMS(aimMs.draw(), &Self::$activate, "attack");
        else
            action().delayMS(idleCheckMs, &Self::idleCheck);
    }

    PL_METHOD(void, $attack_onEnter)()
    {
        playOnce("fire");
        playSound("balista_launch");
        fire(Ballista_Spear, muzzle);
    }

    PL_METHOD(void, $attack_onAnimationEnd)() { $activate("reload"); }
    PL_METHOD(void, $reload_onEnter)() { playOnce("reload"); }
    PL_METHOD(void, $reload_onAnimationEnd)() { $activate("idle"); }
};

} // namespace
