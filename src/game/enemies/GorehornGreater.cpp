/*
 * Runs the great gorehorn with two groups of states: movement, which is "walking" until it stops
 * and "attacking" from then on, and behavior, the step it is at. Movement outlasts a flinch, and
 * so tells which behavior to resume and which remains to leave. On the way, a reload timer and the
 * end of a walk cycle together let it shoot. Coming close sets queueStop_, which leads through
 * "stopping" into a ring of "attack", "attack_idle" and "attack_transition".
 */
#include "game/enemies/Combatant.h"
#include "game/enemies/projectiles/EnemyArrow.h"
#include "game/enemies/projectiles/MeleeHit.h"

namespace {

constexpr Body body{.atlas = "gorehornGreater_standard_01",
                    .offset = {-226, -274},
                    .shape = Body::box(-25, -105, 45, 105),
                    .tags = {tags::rockMaterial, tags::squishy_large},
                    .healthBarScale = 4,
                    .speed = {20},
                    .spawnOffset = -144};
constexpr std::string_view secondAtlas = "gorehornGreater_standard_02";
constexpr double fps = 24;

constexpr EnemyBallistics cannon{
    .vxStart = 340, .vxRand = 20, .gravityStart = 350, .gravityBonus = 150, .gravityRand = 50};
constexpr Point muzzle{15, -99};
// The first shot is certain, the second comes off nine times in ten, and after six the gorehorn
// fires no more, as shotChances_ is set to refuse at the end.
constexpr double chances[] = {1, 0.9, 0.8, 0.6, 0.4, 0.2};
constexpr Between reloadMs{1000, 3500};
// 10 / 24 is about 0.42 s from the start of "fire" to the shot.
constexpr double shotFrame = 10;

constexpr Between breatherMs{500, 750};
constexpr double blowFrame = 6;

/// The great gorehorn. On its way it stops now and then to fire its cannon; at the fortress it rams until it dies.
class GorehornGreater_Standard final : public Combatant {
    PL_CLASS(GorehornGreater_Standard, Combatant);

public:
    static void listAtlases(plAtlasList& atlases)
    {
        atlases.insert(atlases.end(), {body.atlas, secondAtlas});
        GorehornGreater_Cannon.listAtlases(atlases);
    }

private:
    void onCreate() override
    {
        build(body);
        playSound("gorehom_entr");
        arm({}, "weapon_melee");
        arm(cannon, "weapon_cannon");
        animate(fps, {"walk", "hit", "preAttack", "attack", "attackIdle", "transitionToAttack"});
        addAnimations(actor(), secondAtlas, fps, {"fire"});
        groupStates("gorehorn_movement", {"walking", "attacking"});
        groupStates("gorehorn_behavior",
                    {"walk", "shoot", "stopping", "preAttack", "attack", "attack_idle", "attack_transition", "hurt"});
    }

    void onRecycle() override
    {
        // A gorehorn used again gets its six chances back, and keeps no stop or loaded cannon from
        // its last life.
        shotChances_.reset();
        queueStop_ = queueFire_ = false;
    }

    void onStart() override { $activate("walk"); }
    PL_METHOD(void, onHurt)() { $activate("hurt"); }

    void onKill() override
    {
        playSound("gorehorn_death");
        leaveRemains(*this, secondAtlas, $("walking") ? plName("death") : plName("attackDeath"), fps);
    }

    PL_STATE(walking);
    PL_STATE(attacking);

    PL_METHOD(void, $walk_onEnter)()
    {
        // A flinch may have ended with the stop still due; then it does not set off again.
        if (queueStop_) {
            $activate("stopping");
            return;
        }
        $activate("walking");
        velX = speed;
        actor().play("walk");
        action().delayMS(reloadMs.draw(), &Self::queueFire);
    }

    void queueFire() { queueFire_ = true; }

    PL_METHOD(void, $walk_onCloseRange)()
    {
        queueStop_ = true;
        action().delayF(1, &Self::$activate, "stopping");
    }

    PL_METHOD(void, $walk_onAnimationLoop)()
    {
        // The stop goes before the shot. If the roll fails, queueFire_ stays set, so the next loop
        // rolls again without another reload.
        if (queueStop_)
            action().delayF(1, &Self::$activate, "stopping");
        else if (queueFire_ && shotChances_.roll())
            action().delayF(1, &Self::$activate, "shoot");
    }

    PL_METHOD(void, $walk_onExit)()
    {
        // A shot needs a fresh reload after each return to "walk"; a timer left running would load
        // the cannon in another state.
        queueFire_ = false;
        action().cancel(&Self::queueFire);
    }

    PL_METHOD(void, $shoot_onEnter)()
    {
        playSound("gorehorn_attack_cannon");
        playOnce("fire");
        velX = 0;
        // Counted on entry, so a shot that a flinch cuts off uses up its chance too.
        shotChances_.countShot();
        action().delayS(shotFrame / fps, &Self::shoot);
    }

    void shoot() { fire(GorehornGreater_Cannon, muzzle, "weapon_cannon"); }

    PL_METHOD(void, $shoot_onCloseRange)()
    {
        // The fortress is stopped at once, but the gorehorn finishes its shot before it enters
        // "stopping".
        queueStop_ = true;
        stopCreature();
    }

    PL_METHOD(void, $shoot_onAnimationEnd)()
    {
        if (queueStop_)
            action().delayF(1, &Self::$activate, "stopping");
        else
            action().delayF(1, &Self::$activate, "walk");
    }

    PL_METHOD(void, $shoot_onExit)() { action().cancel(&Self::shoot); }

    PL_METHOD(void, $stopping_onEnter)()
    {
        stopCreature();
        $activate("attacking");
        queueStop_ = false;
        actor().gotoAndStop("preAttack", 1);
        velX = 0;
        // Has to come before the next line, or it would drop that timer as well. It removes
        // leftovers such as a second "stopping", which close range and the end of a walk cycle can
        // both have asked for.
        action().clear();
        action().delayMS(breatherMs.draw(), &Self::$activate, "preAttack");
    }

    PL_METHOD(void, $preAttack_onEnter)() { playOnce("preAttack"); }
    PL_METHOD(void, $preAttack_onAnimationEnd)() { $activate("attack"); }

    PL_METHOD(void, $attack_onEnter)()
    {
        playSound("Gorehorn_Melee");
        playOnce("attack");
        action().delayS(blowFrame / fps, &Self::attack);
    }

    void attack() { strike(GorehornGreater_Melee, "weapon_melee"); }
    PL_METHOD(void, $attack_onAnimationEnd)() { $activate("attack_idle"); }

    PL_METHOD(void, $attack_idle_onEnter)()
    {
        playOnce("attackIdle");
        action().delayMS(breatherMs.draw(), &Self::$activate, "attack_transition");
    }

    PL_METHOD(void, $attack_transition_onEnter)() { playOnce("transitionToAttack"); }
    PL_METHOD(void, $attack_transition_onAnimationEnd)() { $activate("attack"); }

    PL_METHOD(void, $hurt_onEnter)()
    {
        playSound("gorehorn_a_flinch");
        playOnce("hit");
        velX = 0;
    }

    PL_METHOD(void, $hurt_onCloseRange)() { queueStop_ = true; }

    PL_METHOD(void, $hurt_onAnimationEnd)()
    {
        // On the way it walks on; at the fortress it resumes with a breather instead of a blow.
        if ($("walking"))
            action().delayF(1, &Self::$activate, "walk");
        else
            action().delayF(1, &Self::$activate, "attack_idle");
    }

    ShotChances shotChances_{chances, ShotChances::AtEnd::refuse};
    /// It has come close, and stops as soon as it has finished what it is doing.
    bool queueStop_ = false;
    /// The cannon is loaded, and may go off at the end of a stride.
    bool queueFire_ = false;
};

} // namespace
