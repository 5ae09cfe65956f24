/*
 * Runs the stone giant as a single chain of states: a pile, "assemble", and then rounds that start
 * in "idle" and lead to a walk or a throw. "stopped" is left at once for "idle", so the flag
 * stopped_ carries the fact that it has reached the fortress. From then on a round no longer leads
 * to a walk.
 */
#include "game/enemies/Elemental.h"
#include "game/enemies/projectiles/EnemyMissile.h"

namespace {

constexpr std::string_view atlas = "elementalRock";
constexpr Point offset{-178, -353};
constexpr ColliderShape pileShape = Body::box(7, -15, 200, 60);
constexpr ColliderShape giantShape = Body::box(-69, -138, 110, 150);
constexpr Between wakingRange{0.95, 1};

constexpr double walkChance = 0.2;
constexpr Between walkMs{1000, 3000};
constexpr Between restOnTheWayMs{250, 750};
constexpr Between restAtTheFortressMs{500, 2500};

constexpr EnemyBallistics throwingArm{
    .vxStart = 340, .vxRand = 20, .gravityStart = 850, .gravityBonus = 150, .gravityRand = 20};
constexpr Point hand{80, -10};
// A draw of 0.1 throws three boulders, at 1100, 1200 and 1300, one of 0.9 throws two, and one of
// 0.5 a single one at 1200.
const Volleys throws{.upTo = {0.2, {1100, 1200, 1300}}, .from = {0.8, {1200, 1300}}, .otherwise = {1200}};

/// The stone giant. It pounds boulders out of the ground, with a few steps now and then until it has stopped the
/// fortress.
class Elemental_Rock final : public Elemental {
    PL_CLASS(Elemental_Rock, Elemental);

public:
    static void listAtlases(plAtlasList& atlases)
    {
        atlases.push_back(atlas);
        Elemental_Rock_Boulder.listAtlases(atlases);
    }

private:
    void onCreate() override
    {
        build(pileOf(atlas, offset, pileShape));
        arm(throwingArm);
        animate(fps, {"assemble", "attack", "hit", "walk"});
    }

    // A giant used again would otherwise start out as if at the fortress and never walk.
    void onRecycle() override { stopped_ = false; }
    void onStart() override { $activate("deAssembled"); }
    PL_METHOD(void, onHurt)() { $activate("hurt"); }

    PL_METHOD(void, $deAssembled_onEnter)() { lieDormant(wakingRange); }
    PL_METHOD(void, $assemble_onAnimationEnd)() { $activate("idle"); }
    // Done on exit, so the giant's collider is set even when a hit cuts the animation short.
    PL_METHOD(void, $assemble_onExit)() { reshape(*this, giantShape); }

    PL_METHOD(void, $idle_onEnter)()
    {
        actor().gotoAndStop("attack", 1);
        velX = 0;
        if (stopped_)
            action().delayMS(restAtTheFortressMs.draw(), &Self::$activate, "attack");
        else if (rand(1) < walkChance)
            action().delayMS(restOnTheWayMs.draw(), &Self::$activate, "walk");
        else
            action().delayMS(restOnTheWayMs.draw(), &Self::$activate, "attack");
    }

    PL_METHOD(void, $idle_onUpdate)() { stopWhenClose(); }
    PL_METHOD(void, $walk_onEnter)() { trudge(walkMs); }
    PL_METHOD(void, $walk_onUpdate)() { stopWhenClose(); }

    void stopWhenClose()
    {
        // Without the flag, each update in "idle" near the fortress would enter "stopped" again
        // and restart the rest, and no attack would come.
        if (enemy().tooClose() && !stopped_)
            $activate("stopped");
    }

    PL_METHOD(void, $stopped_onEnter)()
    {
        stopCreature();
        stopped_ = true;
        $activate("idle");
    }

    PL_METHOD(void, $attack_onEnter)()
    {
        playSound("golem_pound");
        playOnce("attack");
        scheduleVolley(throws, &Self::shoot);
    }

    void shoot() { fire(Elemental_Rock_Boulder, hand); }
    PL_METHOD(void, $attack_onAnimationEnd)() { $activate("idle"); }

    void $hurt_onEnter() override
    {
        // Boulders of the volley that are still due would otherwise fly in the middle of the
        // flinch.
        action().cancel(&Self::shoot);
        Super::$hurt_onEnter();
    }

    PL_METHOD(void, $hurt_onAnimationEnd)() { $activate("idle"); }

    bool stopped_ = false;
};

} // namespace
