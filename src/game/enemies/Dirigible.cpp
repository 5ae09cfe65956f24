/*
 * Flies an airship that swings between two modes, one closing in and one backing away, switched by
 * the close and far range events. A mode does not set the velocity directly: it starts a tween
 * towards a target that depends on whether the fortress walks, and does so again when that
 * changes. Height is separate, a sine around the cruising height. The modes have a group of their
 * own and so run beside the flying state that bobs the ship.
 */
#include "game/enemies/Flier.h"
#include "game/enemies/effects/Wrecks.h"
#include "game/enemies/projectiles/EnemyArrow.h"
#include "game/gobs/Timeline.h"
#include "playloom/tools/plTweenT.h"

namespace {

/// The airship's own speed, to which the scrolling of the world is added.
struct Throttle {
    double whileFortressWalks;
    double whileFortressStands;
};

// Slower while the fortress walks, since the scrolling then brings the ship nearer already.
constexpr Throttle closingIn{10, 40};
constexpr Throttle backingAway{-90, -60};
constexpr double changeOfSpeedS = 2.5;
constexpr double bobHeight = 15;

/// An airship that shuttles between its close and its far range, shooting all the way. It drops its troops the first
/// time it comes close.
class Dirigible_Standard final : public Flier {
    PL_CLASS(Dirigible_Standard, Flier);

public:
    Dirigible_Standard() : Flier(airframe) {}

    static void listAtlases(plAtlasList& atlases)
    {
        atlases.insert(atlases.end(), {airframe.atlas, DeathEffect_Dirigible::explosionAtlas});
        Dirigible_Arrow.listAtlases(atlases);
    }

private:
    static constexpr Airframe airframe{.atlas = DeathEffect_Dirigible::atlas,
                                       .pivot = DeathEffect_Dirigible::pivot,
                                       .radius = 85,
                                       .material = tags::wood,
                                       .firstDecisionMs = {500, 1000},
                                       .nextDecisionMs = {500, 1000}};

    void onCreate() override
    {
        // The base call comes first, as the actor has to exist before it can be mirrored.
        Super::onCreate();
        actor().setScaleX(-1);
        tween().add(*this, "speedTween");
        groupStates("dirigible_movement", {"slack", "matching"});
    }

    void onStart() override
    {
        Super::onStart();
        $activate("slack");
    }

    void onCloseRange() override
    {
        $activate("matching");
        timeline().spawn();
    }

    PL_METHOD(void, onFarRange)() { $activate("slack"); }

    void onKill() override
    {
        playSound("wagon_death");
        // The cosine is the slope of the sine in `$flying_onUpdate`, so the wreck carries on the
        // bobbing: 15 up or down as the ship crosses its cruising height, 0 at the top and bottom.
        const Point drift{velX, bobHeight * std::cos(bobPhase())};
        shout(msg::SpawnCustomDeathEffect, DeathEffect_Dirigible::Class,
              {.at = position(), .startVelocity = drift, .depthOffset = depthOffset()});
    }

    PL_METHOD(void, $flying_onUpdate)() { moveTo({x, cruisingY + bobHeight * std::sin(bobPhase())}); }

    void decide() override
    {
        if (tryShot(Dirigible_Arrow))
            playSound("Bow_TYpes");
    }

    PL_METHOD(void, $slack_onEnter)() { setSpeed(closingIn); }
    PL_METHOD(void, $slack_onCreatureMoving)() { setSpeed(closingIn); }
    PL_METHOD(void, $slack_onCreatureStopped)() { setSpeed(closingIn); }

    PL_METHOD(void, $matching_onEnter)() { setSpeed(backingAway); }
    PL_METHOD(void, $matching_onCreatureMoving)() { setSpeed(backingAway); }
    PL_METHOD(void, $matching_onCreatureStopped)() { setSpeed(backingAway); }

    void setSpeed(Throttle throttle)
    {
        const double target = Enemy::creatureMoving() ? throttle.whileFortressWalks : throttle.whileFortressStands;
        constexpr auto property = plProperty::of<&Self::airSpeed, &Self::setAirSpeed>("velX");
        // Starts from the present velocity, so a turn is gradual: from 40 to -60 in 2.5 s, for
        // example.
        tween().get("speedTween")->prop(property, velX, target, changeOfSpeedS);
    }

    double airSpeed() const { return velX; }
    void setAirSpeed(double value) { velX = value; }
};

} // namespace
