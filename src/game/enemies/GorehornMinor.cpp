/*
 * Sets up a skirmisher that fires a cannon, leaving the choice of when to move or shoot to
 * Skirmisher. Once that calls openFire, the fireWeapon state plays the animation, lets shoot
 * launch the shot partway through, and goes back to idle when the animation ends.
 */
#include "game/enemies/Skirmisher.h"
#include "game/enemies/projectiles/EnemyArrow.h"

namespace {

constexpr Body body{.atlas = "gorehornMinor_standard",
                    .offset = {-170, -226},
                    .shape = Body::box(-19, -91, 32, 91),
                    .tags = {tags::squishy_large},
                    .healthBarScale = 0.5,
                    .speed = {25}};
constexpr double mirrorPivotX = 312;
constexpr double fps = 24;
constexpr double idleFps = 12;

constexpr EnemyBallistics cannon{
    .vxStart = 300, .vxRand = 20, .gravityStart = 450, .gravityBonus = 150, .gravityRand = 50};
constexpr Point muzzle{20, -82};
constexpr double chances[] = {0.9, 0.75, 0.6, 0.5, 0.25};
constexpr double shotFrame = 10;

/// The lesser gorehorn, a skirmisher with a cannon on its back.
class GorehornMinor_Standard final : public Skirmisher {
    PL_CLASS(GorehornMinor_Standard, Skirmisher);

public:
    // After the fifth counted shot the table starts over: the chances run 0.9, 0.75, 0.6, 0.5,
    // 0.25 and then 0.9 again.
    GorehornMinor_Standard() : Skirmisher(mirrorPivotX, {chances, ShotChances::AtEnd::startOver}) {}

    static void listAtlases(plAtlasList& atlases)
    {
        atlases.push_back(body.atlas);
        GorehornMinor_Cannon.listAtlases(atlases);
    }

private:
    void onCreate() override
    {
        build(body);
        playSound("gorehom_entr");
        arm(cannon);
        animate(fps, {"walk", "hit", "fire"});
        animate(idleFps, {"idle"});
    }

    void onKill() override
    {
        playSound("gorehorn_death");
        fall("death", fps);
    }

    void openFire() override { $activate("fireWeapon"); }

    PL_METHOD(void, $fireWeapon_onEnter)()
    {
        shotChances.countShot();
        playOnce("fire");
        // Frame 10 at 24 fps comes about 0.42 seconds after the animation starts.
        action().delayS(shotFrame / fps, &Self::shoot);
    }

    PL_METHOD(void, $fireWeapon_onAnimationEnd)() { $activate("idle"); }

    void shoot()
    {
        playSound("gorehorn_attack_cannon");
        fire(GorehornMinor_Cannon, muzzle);
    }

    void $retreat_onEnter() override
    {
        walk(-3 * speed);
        actor().setFps(2 * fps);
    }

    void $hurt_onEnter() override
    {
        Super::$hurt_onEnter();
        playSound("gorehorn_a_flinch");
        // A flinch during those first ten frames calls the pending shot off, though countShot has
        // already run for it.
        action().cancel(&Self::shoot);
    }
};

} // namespace
