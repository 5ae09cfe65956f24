/*
 * Runs mages that cast missiles at the fortress, as states named by strings, with methods for
 * their start, animation end and exit. `BattleMage` holds the common round: teleportIn leads to
 * idle, idle ends in a check, and the check either starts an attack, which returns to idle, or
 * calls `moveOn`. The subclasses decide there how to change place, and the variants supply
 * pictures, times and sounds.
 */
#include "game/enemies/Combatant.h"
#include "game/enemies/projectiles/EnemyMissile.h"
#include "game/player/BurdenDrake.h"

namespace {

constexpr EnemyBallistics staff{.vxStart = 450, .gravityStart = 25};
constexpr Point muzzle{40, -70};
// Odds of the first, second and third missile of a series. All three follow in 1 × 0.75 × 0.5 =
// 0.375 of the series that stay in range and are not cut short.
constexpr double chances[] = {1, 0.75, 0.5};

/// A caster that throws a series of missiles from inside its range band, and then moves on.
class BattleMage : public Combatant {
    PL_CLASS(BattleMage, Combatant);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        double fps;
        plType<ProjectileElement> missile;
        /// From the start of the attack.
        double shotMs;
        plName shotSound;
        plName arrivalSound;
        Between idleMs;
    };

    static void listAtlases(plAtlasList& atlases, const Variant& variant)
    {
        atlases.push_back(variant.atlas);
        variant.missile->listAtlases(atlases);
    }

protected:
    BattleMage(const Variant& variant, ShotChances::AtEnd atEnd) : variant_(variant), shotChances_(chances, atEnd) {}

    /// What it does when it cannot or will not attack.
    virtual void moveOn() = 0;

    void teleportTo(double rangeRatio)
    {
        // A ratio of 1 is x 0 and a ratio of 0 is `post`, so 0.75 lands a quarter of the way
        // there.
        x = (1 - rangeRatio) * BurdenDrake::post.x;
        updatePosition();
    }

    void idleCheck()
    {
        // The range is tested first, so that no draw is made outside it. When either fails the
        // series is over, and the next begins again with the first chance.
        if (enemy().inRange() && shotChances_.roll()) {
            $activate("attack");
        } else {
            shotChances_.reset();
            moveOn();
        }
    }

    PL_METHOD(virtual void, $teleportIn_onEnter)()
    {
        playSound(variant_.arrivalSound);
        playOnce("teleportIn");
    }

    PL_METHOD(void, $idle_onEnter)()
    {
        actor().play("idle");
        action().delayMS(variant_.idleMs.draw(), &Self::idleCheck);
    }

    PL_METHOD(virtual void, $teleportOut_onAnimationEnd)() { $activate("teleportIn"); }

private:
    void onCreate() override
    {
        build({.atlas = variant_.atlas,
               .offset = {-116, -161},
               .shape = Body::box(-12, -64, 24, 60),
               .tags = {tags::squishy_small},
               .healthBarScale = 0.5,
               .speed = {30},
               .spawnOffset = -25});
        arm(staff);
        animate(variant_.fps, {"attack", "hit", "idle", "teleportIn", "teleportOut", "walk"});
    }

    // A reused mage would otherwise go on with the count of its former life.
    void onRecycle() override { shotChances_.reset(); }

    PL_METHOD(void, onHurt)()
    {
        playSound("mage_attack");
        $activate("hurt");
    }

    void onKill() override
    {
        playSound("mage_death");
        fall("death", variant_.fps);
    }

    PL_METHOD(void, $teleportIn_onAnimationEnd)() { $activate("idle"); }

    PL_METHOD(void, $attack_onEnter)()
    {
        playOnce("attack");
        action().delayMS(variant_.shotMs, &Self::shoot);
    }

    void shoot()
    {
        playSound(variant_.shotSound);
        shotChances_.countShot();
        fire(variant_.missile, muzzle);
    }

    PL_METHOD(void, $attack_onAnimationEnd)() { $activate("idle"); }
    // A mage hurt before `shotMs` has passed loses its missile, which is not counted either, as
    // `shoot` does the counting. The animation must also outlast that time, since its end leaves
    // the state: at 12 fps, 1700 ms is 20.4 frames.
    PL_METHOD(void, $attack_onExit)() { action().cancel(&Self::shoot); }

    PL_METHOD(void, $teleportOut_onEnter)()
    {
        playSound("mage_teleport");
        playOnce("teleportOut");
    }

    PL_METHOD(void, $hurt_onEnter)()
    {
        playOnce("hit");
        velX = 0;
    }

    PL_METHOD(void, $hurt_onAnimationEnd)() { $activate("idle"); }

    // Kept by reference, so the variant has to outlive the mage.
    const Variant& variant_;
    ShotChances shotChances_;
};

/// A mage that never takes a step: after three missiles at most, it teleports to another place in its band.
class BlinkingMage final : public BattleMage {
    PL_CLASS(BlinkingMage, BattleMage);

public:
    explicit BlinkingMage(const Variant& variant) : BattleMage(variant, ShotChances::AtEnd::refuse) {}

private:
    /// It appears in this share of its band, counted from the far end.
    static constexpr double farShare = 0.75;

    void onStart() override { $activate("teleportIn"); }
    void moveOn() override { $activate("teleportOut"); }

    void $teleportIn_onEnter() override
    {
        // Moved before the animation starts, so that the mage appears in the new spot. With a far
        // range of 0.8 and a close one of 0.4, up to 0.3 is taken off and the ratio lies between
        // 0.5 and 0.8: the nearest quarter of the band stays out.
        teleportTo(enemy().farRange - rand(farShare * (enemy().farRange - enemy().closeRange)));
        Super::$teleportIn_onEnter();
    }

    // Being hurt while idle leaves the state before the check is due; left pending, it would start
    // an attack or a teleport in the middle of another state.
    PL_METHOD(void, $idle_onExit)() { action().cancel(&Self::idleCheck); }
};

/// A mage that walks up in short spells, and teleports only to get away from the fortress.
class WalkingMage final : public BattleMage {
    PL_CLASS(WalkingMage, BattleMage);

public:
    explicit WalkingMage(const Variant& variant) : BattleMage(variant, ShotChances::AtEnd::startOver) {}

private:
    static constexpr Between refugeRange{0.75, 0.95};
    static constexpr Between walkMs{500, 1500};

    void onStart() override
    {
        // Beyond x 0 the mage teleports in at the place where it was put; from 0 or below it
        // begins idle and can come on foot.
        if (x > 0)
            $activate("teleportIn");
        else
            $activate("idle");
    }

    void moveOn() override
    {
        if (enemy().tooClose())
            $activate("teleportOut");
        else
            $activate("walk");
    }

    PL_METHOD(void, $walk_onEnter)()
    {
        velX = speed;
        actor().play("walk");
        action().delayMS(walkMs.draw(), &Self::$activate, "idle");
    }

    PL_METHOD(void, $walk_onExit)() { velX = 0; }

    void $teleportOut_onAnimationEnd() override
    {
        // Moved once the vanishing is over and before teleportIn begins. Ratios of 0.75 to 0.95
        // put it between 25 and 5 percent of the way to `post`.
        teleportTo(refugeRange.draw());
        Super::$teleportOut_onAnimationEnd();
    }
};

constexpr BattleMage::Variant blinkers[] = {
    {.name = "BattleMage_Standard",
     .atlas = "battleMage_standard",
     .fps = 12,
     .missile = BattleMage_MagicMissile,
     .shotMs = 1700,
     .shotSound = "magic_launch",
     .arrivalSound = "mage_entr",
     .idleMs = {500, 1000}},
    {.name = "BattleMage_Rage",
     .atlas = "battleMage_rage",
     .fps = 12,
     .missile = BattleMage_MagicMissile,
     .shotMs = 1700,
     .shotSound = "magic_hit_small",
     .arrivalSound = "mage_teleport",
     .idleMs = {500, 1000}},
};
const plVariants<BlinkingMage> blinkerClasses{blinkers};

const plVariant<WalkingMage> BattleMage_Cinder{{.name = "BattleMage_Cinder",
                                                .atlas = "battleMage_cinder",
                                                .fps = 24,
                                                .missile = BattleMage_MagicMissile_Cinder,
                                                .shotMs = 1500,
                                                .shotSound = "magic_hit_small",
                                                .arrivalSound = "mage_teleport",
                                                .idleMs = {500, 1500}}};

} // namespace
