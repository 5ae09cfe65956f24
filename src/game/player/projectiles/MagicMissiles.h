/*
 * Declares a missile whose looks, size and burst come from a Variant, so that a new kind needs a
 * new constant and no new class. The constants at the end pair the class with their data.
 */
#pragma once

#include "game/player/projectiles/ProjectileMotion.h"
#include "playloom/core/plVariant.h"

/// A mage's missile, which bursts on the first enemy in its way or on the ground.
class MagicMissile : public ProjectileMotion {
    PL_DECLARE_CLASS(MagicMissile, ProjectileMotion);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        double radius;
        std::string_view burstAtlas;
        double burstFps;
    };

    explicit MagicMissile(const Variant& variant) : variant_(variant) {}
    static void listAtlases(plAtlasList& atlases, const Variant& variant);

    void setupProjectile(const Launch& launch) override;

private:
    void burst();

    PL_METHOD(void, onElementCollision)(LevelElement& target);
    PL_METHOD(void, onGroundCollision)() { burst(); }

    // A reference, not a copy: the variant must outlive every missile made from it, as the
    // namespace constants do.
    const Variant& variant_;
};

extern const plVariant<MagicMissile> MagicMissile_standard;
extern const plVariant<MagicMissile> MagicMissile_cinder;
extern const plVariant<MagicMissile> MagicMissile_rage;
