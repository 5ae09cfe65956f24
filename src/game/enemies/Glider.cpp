/*
 * Runs two gliders on the flight and the decision timer of Flier. The standard one tries a shot at
 * each decision, and flinches for the length of its "hit" animation. The rage one uses its
 * decisions to look for the fortress, and when close it leaves "flying" for a dive that is steered
 * each tick while a tween raises its speed. The dive ends on the fortress or the ground, and being
 * shot down ends in the same explosion.
 */
#include "game/enemies/Flier.h"
#include "game/enemies/SoundLoop.h"
#include "game/enemies/effects/Wrecks.h"
#include "game/enemies/projectiles/EnemyArrow.h"
#include "game/enemies/projectiles/RageBomb.h"
#include "game/player/Creature.h"
#include "playloom/tools/plTweenT.h"

namespace {

/// A glider that shoots as it passes over the fortress, and does not come back.
class Glider_Standard final : public Flier {
    PL_CLASS(Glider_Standard, Flier);

public:
    Glider_Standard() : Flier(airframe) {}

    static void listAtlases(plAtlasList& atlases)
    {
        atlases.push_back(airframe.atlas);
        Glider_Arrow.listAtlases(atlases);
    }

private:
    // Shares atlas and pivot with the wreck, so that the wreck takes over at the same point of the
    // picture. Flier keeps only a reference to the airframe, so it has to be static.
    static constexpr Airframe airframe{.atlas = DeathEffect_Glider::atlas,
                                       .pivot = DeathEffect_Glider::pivot,
                                       .radius = 30,
                                       .material = tags::squishy_small,
                                       .firstDecisionMs = {500, 1500},
                                       .nextDecisionMs = {750, 1250}};

    void onCreate() override
    {
        Super::onCreate();
        animate(fps, {"hit"});
    }

    PL_METHOD(void, onHurt)() { $activate("hurt"); }

    void onKill() override
    {
        shout(msg::SpawnCustomDeathEffect, DeathEffect_Glider::Class, {.at = position(), .depthOffset = depthOffset()});
    }

    void $flying_onEnter() override
    {
        Super::$flying_onEnter();
        velX = speed;
    }

    PL_METHOD(void, $flying_onUpdate)() { glide(); }
    void decide() override { tryShot(Glider_Arrow); }

    PL_METHOD(void, $hurt_onEnter)() { playOnce("hit"); }
    // Entering "flying" again sets a new first decision, 500 to 1500 ms away, as the flinch
    // cancelled the one pending.
    PL_METHOD(void, $hurt_onAnimationEnd)() { $activate("flying"); }
};

/// A glider that dives into the fortress with a bomb. Shot down, it explodes where it is.
class Glider_Rage final : public Flier {
    PL_CLASS(Glider_Rage, Flier);

public:
    Glider_Rage() : Flier(airframe) {}

    static void listAtlases(plAtlasList& atlases)
    {
        atlases.push_back(airframe.atlas);
        Glider_Rage_Bomb.listAtlases(atlases);
    }

private:
    static constexpr Airframe airframe{.atlas = "glider_rage",
                                       .pivot = {86, 96},
                                       .radius = 30,
                                       .material = tags::squishy_small,
                                       .firstDecisionMs = {500, 1000},
                                       .nextDecisionMs = {250, 500}};
    static constexpr double fullDiveSpeed = 300;
    static constexpr double gatherSpeedS = 2;
    /// It aims this far in front of the middle of the fortress.
    static constexpr double aimShort = 30;
    /// The share of the way from its heading to its aim that it turns in a tick.
    static constexpr double agility = 0.05;

    void onCreate() override
    {
        Super::onCreate();
        tween().add(*this, "me");
    }

    void onRecycle() override
    {
        Super::onRecycle();
        diveSpeed_ = 0;
    }

    void onKill() override { suicide(); }

    void $flying_onEnter() override
    {
        Super::$flying_onEnter();
        warCry_.hold(sound().play("ragedart_run", true, soundLayer::enemies));
        // Comes after the base has started the animation, and moves it to a random frame, so
        // gliders that appear together need not move in step.
        actor().gotoAndPlay("flight", std::floor(rand(actor().totalFrames())));
        velX = speed;
    }

    PL_METHOD(void, $flying_onUpdate)() { glide(); }

    void decide() override
    {
        if (enemy().tooClose())
            $activate("diving");
    }

    PL_METHOD(void, $diving_onEnter)()
    {
        // With velX 30 and velY 25 the dive starts at about 39, the speed it already has, and
        // reaches 300 in two seconds.
        const double startSpeed = std::min(std::hypot(velX, velY), fullDiveSpeed);
        tween().get("me")->prop(plProperty::of<&Self::diveSpeed_>("diveSpeed"), startSpeed, fullDiveSpeed,
                                gatherSpeedS);
        stationary = true;
    }

    PL_METHOD(void, $diving_onUpdate)()
    {
        Creature* fortress = Creature::current();
        if (!fortress)
            return;
        steerToward(fortress->getCenterPoint());
        // Looks one tick ahead: falling at 300 with ticks of 1/60 s, it explodes within 5 units of
        // the ground, before it would sink in.
        if (collider().testCollision(*fortress) || y() + velY * plTime::deltaTS() > Scene::groundY)
            suicide();
    }

    /// It never turns back or climbs: once past its aim, it flies on into the ground.
    void steerToward(Point centre)
    {
        // From (100, 400) to a centre at (300, 500), the aim lies 170 ahead and 100 below, about
        // 0.53 rad. A heading of 0 then becomes about 0.027 in the first tick, and the gap to a
        // fixed aim shrinks by a twentieth each tick.
        const double aim = std::atan2(std::abs(centre.y - y()), std::abs(centre.x - aimShort - x));
        const double heading = std::lerp(std::atan2(velY, velX), aim, agility);
        velX = std::cos(heading) * diveSpeed_;
        velY = std::sin(heading) * diveSpeed_;
        updateRotation();
    }

    void suicide()
    {
        warCry_.stop();
        explode(Glider_Rage_Bomb, position());
    }

    SoundLoop warCry_;
    double diveSpeed_ = 0;
};

} // namespace
