/*
 * Drives shamans that bless their allies. Idle is a crossroads: on entering it, decide looks for a
 * target and goes to it, or picks a range to wander to; the cast, the wandering and the flight end
 * in idle again. Near the target the buff state plays the cast and lets castBuff work half a
 * second later. Two subclasses differ in when they look out for the fortress, how they wander and
 * how long they flee, while variants supply pictures, speeds and spells.
 */
#include "game/enemies/Troop.h"
#include "game/enemies/buffs/EnemyBuff.h"
#include "game/level/Targeting.h"

namespace {

constexpr double fps = 12;
constexpr double briskFps = 18;
constexpr double castingRange = 100;
constexpr double castMs = 500;
/// A multiple of the walking speed.
constexpr double fleePace = 1.2;

/// A shaman. It never attacks: it walks up to an ally and blesses it, and wanders about when none is in need.
class SupportWizard : public Troop {
    PL_CLASS(SupportWizard, Troop);

public:
    struct Spell {
        plType<Buff> buff;
        plName buffID;
        std::string_view auraAtlas;
        double amount;

        template <class Kind>
        static constexpr Spell of(double amount)
        {
            return {Kind::Class, Kind::buffID, Kind::atlas, amount};
        }
    };

    struct Variant {
        std::string_view name;
        std::string_view atlas;
        Point offset;
        double mirrorPivotX;
        double speed;
        Spell spell;
        plName castAnimation;
    };

    static void listAtlases(plAtlasList& atlases, const Variant& variant)
    {
        atlases.insert(atlases.end(), {variant.atlas, variant.spell.auraAtlas});
    }

protected:
    explicit SupportWizard(const Variant& variant) : Troop(variant.mirrorPivotX), variant_(variant) {}

    /// Enters the next state at once.
    virtual void decide()
    {
        target_ = Targeting::enemyBuffTarget(*this, variant_.spell.buffID);
        if (target_) {
            $activate("moveToTargetEnemy");
        } else {
            // Must be set before the state changes, because the subclasses read the way to it on
            // entry.
            enemy().targetRange = anyRangeInBand();
            $activate("moveToTargetRange");
        }
    }

    PL_METHOD(virtual void, $moveToTargetRange_onEnter)() = 0;
    PL_METHOD(virtual void, $flee_onEnter)() { walk(-fleePace * speed); }
    PL_METHOD(virtual void, $flee_onExit)() { faceFortress(); }

private:
    void onCreate() override
    {
        build({.atlas = variant_.atlas,
               .offset = variant_.offset,
               .shape = Body::circle(15, {0, -29}),
               .tags = {tags::squishy_small},
               .healthBarScale = 0.5,
               .speed = {variant_.speed}});
        animate(fps, {"idle", "hit", "summon"});
        animate(briskFps, {"buff", "walk"});
    }

    void onStart() override { $activate("idle"); }

    void onKill() override
    {
        playSound("shaman_death");
        fall("death", fps);
    }

    PL_METHOD(void, $idle_onEnter)()
    {
        halt();
        actor().play("idle");
        // Comes last, since it leaves idle at once and later lines would run in the next state.
        decide();
    }

    bool targetIsBehind() const { return target_->x < x; }

    PL_METHOD(void, $moveToTargetEnemy_onEnter)()
    {
        if (target_)
            walk(targetIsBehind() ? -speed : speed);
        else
            $activate("idle");
    }

    PL_METHOD(void, $moveToTargetEnemy_onUpdate)()
    {
        if (!target_)
            $activate("idle");
        else if (std::abs(target_->x - x) < castingRange)
            $activate("buff");
    }

    PL_METHOD(void, $moveToTargetEnemy_onExit)() { halt(); }

    PL_METHOD(void, $buff_onEnter)()
    {
        if (!target_) {
            $activate("idle");
            return;
        }
        playSound("shaman_attack");
        if (targetIsBehind())
            faceBack();
        playOnce(variant_.castAnimation);
        // Leaving the state cancels this, so the animation has to last beyond 500 ms: over 9
        // frames at 18 fps for "buff", over 6 at 12 fps for "summon".
        action().delayMS(castMs, &Self::castBuff);
    }

    void castBuff()
    {
        const Spell& spell = variant_.spell;
        // The ally may have gone during the half second, and buff may return null; in both cases
        // nothing is set up.
        if (Buff* buff = target_ ? target_->entity().buff(spell.buff, spell.buffID) : nullptr)
            buff->setup(spell.amount);
    }

    PL_METHOD(void, $buff_onAnimationEnd)() { $activate("idle"); }

    PL_METHOD(void, $buff_onExit)()
    {
        faceFortress();
        // A flinch in the middle of the cast therefore costs the blessing, as long as castBuff has
        // not yet run.
        action().cancel(&Self::castBuff);
    }

    PL_METHOD(void, $moveToTargetRange_onAtTargetRange)() { $activate("idle"); }
    PL_METHOD(void, $moveToTargetRange_onExit)() { halt(); }

    void $hurt_onEnter() override
    {
        playSound("shaman_flinch");
        playOnce("hit");
    }

    // A reference, so the variant must outlive every shaman made from it.
    const Variant& variant_;
    plHandle<LevelElement> target_;
};

/// A shaman that wanders both ways, and sees to its own safety before it looks for an ally.
class WaryShaman final : public SupportWizard {
    PL_CLASS(WaryShaman, SupportWizard);

public:
    explicit WaryShaman(const Variant& variant) : SupportWizard(variant) {}

private:
    static constexpr int shortestFlightMs = 3000;
    static constexpr int longestFlightMs = 6000;

    void decide() override
    {
        // Asked only on passing through idle, so a wary shaman that is already walking does not
        // break off when the fortress comes near.
        if (enemy().tooClose())
            $activate("flee");
        else
            Super::decide();
    }

    void $moveToTargetRange_onEnter() override { walk(wayToTargetRange() * speed); }

    void $flee_onEnter() override
    {
        Super::$flee_onEnter();
        // Starts the first wait. The distance is checked again only after 3 to 6 seconds, so the
        // flight can go on for a while after the fortress has been shaken off.
        fleeDecision();
    }

    void fleeDecision()
    {
        if (enemy().tooClose())
            action().delayMS(irand(shortestFlightMs, longestFlightMs), &Self::fleeDecision);
        else
            $activate("idle");
    }

    void $flee_onExit() override
    {
        Super::$flee_onExit();
        // Without this a flinch during the flight would leave the timer running, and it could push
        // a later state into idle.
        action().cancel(&Self::fleeDecision);
    }
};

/// A shaman that only ever wanders forward, until it takes fright and runs back for a while.
class CreepingShaman final : public SupportWizard {
    PL_CLASS(CreepingShaman, SupportWizard);

public:
    explicit CreepingShaman(const Variant& variant) : SupportWizard(variant) {}

private:
    static constexpr double flightMs = 3000;

    void $moveToTargetRange_onEnter() override
    {
        // A range that lies behind would not be reached by walking forward, so it is dropped; the
        // walk then goes on until something else ends it, such as a fortress that is too close.
        if (!enemy().tooClose() && wayToTargetRange() < 0)
            enemy().targetRange = Enemy::noMark;
        walk(enemy().tooClose() ? -speed : speed);
    }

    PL_METHOD(void, $moveToTargetRange_onUpdate)()
    {
        // This shaman takes fright only while it wanders; on the way to an ally or in a cast it
        // does not look.
        if (enemy().tooClose())
            $activate("flee");
    }

    void $flee_onEnter() override
    {
        Super::$flee_onEnter();
        // At a speed of 50 it runs at -60 for three seconds, wherever the fortress is by then.
        action().delayMS(flightMs, &Self::$activate, "idle");
    }

    void $flee_onExit() override
    {
        Super::$flee_onExit();
        action().cancel(&Self::$activate);
    }
};

using Spell = SupportWizard::Spell;

const plVariant<WaryShaman> SupportWizard_Standard{{.name = "SupportWizard_Standard",
                                                    .atlas = "supportWizard_healing",
                                                    .offset = {-70, -106},
                                                    .mirrorPivotX = 150,
                                                    .speed = 65,
                                                    .spell = Spell::of<EnemyPhysicalDefenseBuff>(1),
                                                    .castAnimation = "buff"}};

constexpr SupportWizard::Variant creepers[] = {
    {.name = "SupportWizard_Cinder",
     .atlas = "supportWizard_cinder",
     .offset = {-70, -106},
     .mirrorPivotX = 150,
     .speed = 50,
     .spell = Spell::of<EnemyCinderBuff>(0.2),
     .castAnimation = "summon"},
    {.name = "SupportWizard_Rage",
     .atlas = "supportWizard_rage",
     .offset = {-39, -69},
     .mirrorPivotX = 116,
     .speed = 50,
     .spell = Spell::of<EnemyRageBuff>(0.2),
     .castAnimation = "summon"},
};
const plVariants<CreepingShaman> creeperClasses{creepers};

} // namespace
