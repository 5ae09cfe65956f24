/*
 * Moves a melee enemy through a chain of states. Charge leads to pose once the fortress is too
 * close, pose leads to attack, and then attack and idle take turns; hurt breaks in and leads back
 * to charge. Where a step waits for the end of an animation, that animation is played once and not
 * looped. The table at the end supplies picture, shape, blow and timing, and each enemy keeps a
 * reference to its row, which must outlive it.
 */
#include "game/enemies/Combatant.h"
#include "game/enemies/projectiles/MeleeHit.h"

namespace {

constexpr double fps = 24;
constexpr double lungeFps = 12;

/// A clobberfiend or a clobber king: it walks up to the fortress, stops it and clubs it until one of them falls.
class Brute final : public Combatant {
    PL_CLASS(Brute, Combatant);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        Point offset;
        ColliderShape shape;
        plType<ProjectileElement> blow;
        /// From the start of the lunge.
        double blowMs = 200;
        Between restMs{500, 1000};
        /// It roars as it lunges, in place of the thud of the blow.
        bool roars = false;
    };

    explicit Brute(const Variant& variant) : variant_(variant) {}

    static void listAtlases(plAtlasList& atlases, const Variant& variant) { atlases.push_back(variant.atlas); }

private:
    void onCreate() override
    {
        build({.atlas = variant_.atlas,
               .offset = variant_.offset,
               .shape = variant_.shape,
               .tags = {tags::squishy_large},
               .speed = {20},
               .spawnOffset = -40});
        playSound("clobber_entr");
        arm();
        animate(fps, {"walk", "aim", "hit"});
        animate(lungeFps, {"lunge", "lungeIdle"});
    }

    void onStart() override { $activate("charge"); }
    PL_METHOD(void, onHurt)() { $activate("hurt"); }

    void onKill() override
    {
        playSound("clobber_death");
        // The dying animation is played by the effect that is left behind, so it is not among
        // those added in `onCreate`.
        fall("death", fps);
    }

    PL_METHOD(void, $charge_onEnter)()
    {
        actor().play("walk");
        velX = speed;
    }

    PL_METHOD(void, $charge_onUpdate)()
    {
        if (enemy().tooClose())
            $activate("pose");
    }

    PL_METHOD(void, $pose_onEnter)()
    {
        velX = 0;
        playOnce("aim");
        stopCreature();
    }

    PL_METHOD(void, $pose_onAnimationEnd)() { $activate("attack"); }

    PL_METHOD(void, $attack_onEnter)()
    {
        velX = 0;
        if (variant_.roars)
            playSound("clobber_attack");
        playOnce("lunge");
        // At 12 frames a second a frame lasts about 83 ms, so a blow after 200 ms falls in the
        // third frame of the lunge and one after 500 ms at the start of the seventh.
        action().delayMS(variant_.blowMs, &Self::Hit);
    }

    PL_METHOD(void, $attack_onAnimationEnd)() { $activate("idle"); }

    void Hit()
    {
        if (!variant_.roars)
            playSound("squish_hit_large");
        strike(variant_.blow);
    }

    PL_METHOD(void, $idle_onEnter)()
    {
        actor().play("lungeIdle");
        // The rest starts when the lunge has ended, so the time between two blows is the length of
        // the lunge plus a fresh draw.
        action().delayMS(variant_.restMs.draw(), &Self::$activate, "attack");
    }

    PL_METHOD(void, $hurt_onEnter)()
    {
        velX = 0;
        playSound("clobber_flinch");
        playOnce("hit");
    }

    // Charging again repeats the range check, so a brute that was hit at the fortress goes through
    // pose and its aim before the next blow.
    PL_METHOD(void, $hurt_onAnimationEnd)() { $activate("charge"); }

    const Variant& variant_;
};

// Reaches from 64 to 4 above the feet, as y grows downwards; the king's box ends at the same
// height but starts 10 higher.
constexpr ColliderShape fiendShape = Body::box(-12, -64, 24, 60);
constexpr ColliderShape kingShape = Body::box(-12, -74, 24, 70);
constexpr Point kingOffset{-90, -219};

constexpr Brute::Variant brutes[] = {
    {.name = "Clobberfiend_Standard",
     .atlas = "clobberfiend_standard",
     .offset = {-50, -190},
     .shape = fiendShape,
     .blow = ClobberfiendStandard_Melee},
    {.name = "Clobberfiend_Armored",
     .atlas = "clobberfiend_armored",
     .offset = {-50, -197},
     .shape = fiendShape,
     .blow = ClobberfiendArmored_Melee,
     .blowMs = 500},
    {.name = "Clobberfiend_HeavyArmored",
     .atlas = "clobberfiend_heavyArmored",
     .offset = {-50, -207},
     .shape = fiendShape,
     .blow = ClobberfiendHeavyArmored_Melee,
     .blowMs = 500},
    // Whatever the blows are called, it is the standard king that deals rage.
    {.name = "ClobberKing_Standard",
     .atlas = "clobberKing_standard",
     .offset = kingOffset,
     .shape = kingShape,
     .blow = ClobberKingArmored_Melee},
    {.name = "ClobberKing_Armored",
     .atlas = "clobberKing_armored",
     .offset = kingOffset,
     .shape = kingShape,
     .blow = ClobberKingStandard_Melee,
     .restMs = {300, 800}},
    {.name = "ClobberKing_Cinder",
     .atlas = "clobberKing_cinder",
     .offset = kingOffset,
     .shape = kingShape,
     .blow = ClobberKingStandard_Melee,
     .roars = true},
};
const plVariants<Brute> bruteClasses{brutes};

} // namespace
