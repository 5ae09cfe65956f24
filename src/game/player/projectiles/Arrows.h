#pragma once

#include "game/player/projectiles/ProjectileMotion.h"
#include "playloom/core/plVariant.h"

/// An arrow or a spear. It strikes the first enemy in its way, or raises dust where it lands.
class Shaft : public ProjectileMotionRotation {
    PL_DECLARE_CLASS(Shaft, ProjectileMotionRotation);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        Point spriteOffset;
        bool soundsOnHit = true;
    };

    explicit Shaft(const Variant& variant) : variant_(variant) {}
    static void listAtlases(plAtlasList& atlases, const Variant& variant);

    void setupProjectile(const Launch& launch) override;

private:
    PL_METHOD(void, onElementCollision)(LevelElement& target);
    PL_METHOD(void, onGroundCollision)();

    const Variant& variant_;
};

extern const plVariant<Shaft> Arrow_standard;
extern const plVariant<Shaft> Arrow_rage;
extern const plVariant<Shaft> Spear_standard;
extern const plVariant<Shaft> Spear_rage;
