#pragma once

#include "game/player/projectiles/ProjectileMotion.h"
#include "playloom/core/plVariant.h"

#include <array>

/// The looks of a rock, of which each launch picks one.
using RockAtlases = std::array<std::string_view, 3>;

inline constexpr RockAtlases plainRocks{"catapultRock01", "catapultRock02", "catapultRock03"};
inline constexpr std::string_view rockGroundHitAtlas = "catapultRockGroundHit";

struct RockVariant {
    std::string_view name;
    RockAtlases atlases;
    Point spriteOffset;

    void listAtlases(plAtlasList& list) const;
};

/// A catapult's rock, which bounces along and bowls over every enemy in its way until it has lost its speed.
class BouncingRock : public ProjectileMotionRandomRotation {
    PL_DECLARE_CLASS(BouncingRock, ProjectileMotionRandomRotation);

public:
    using Variant = RockVariant;

    explicit BouncingRock(const Variant& variant) : variant_(variant) {}
    static void listAtlases(plAtlasList& atlases, const Variant& variant) { variant.listAtlases(atlases); }

    void setupProjectile(const Launch& launch) override;

private:
    PL_METHOD(void, onElementPassthrough)(LevelElement& target);
    PL_METHOD(void, onGroundBounce)();

    const Variant& variant_;
    int bounceCount_ = 0;
};

/// A small rock, which strikes one enemy.
class GrapeRock : public ProjectileMotionRotation {
    PL_DECLARE_CLASS(GrapeRock, ProjectileMotionRotation);

public:
    using Variant = RockVariant;

    explicit GrapeRock(const Variant& variant) : variant_(variant) {}
    static void listAtlases(plAtlasList& atlases, const Variant& variant) { variant.listAtlases(atlases); }

    void setupProjectile(const Launch& launch) override;

private:
    PL_METHOD(void, onElementCollision)(LevelElement& target);
    PL_METHOD(void, onGroundCollision)();

    const Variant& variant_;
};

extern const plVariant<BouncingRock> Rock_bounce;
extern const plVariant<BouncingRock> Rock_bounce_rage;
extern const plVariant<GrapeRock> Rock_grape;
extern const plVariant<GrapeRock> Rock_grape_rage;
