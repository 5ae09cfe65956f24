#pragma once

#include "game/player/projectiles/ProjectileMotion.h"

/// A projectile that harms everything around it. Its command decides what each enemy found takes.
class BurstingProjectile : public ProjectileMotion {
    PL_DECLARE_CLASS(BurstingProjectile, ProjectileMotion);

protected:
    /// Hands every enemy within the radius to the command's `onAOECollision`.
    void aoe(double radius);
    /// Dust on the ground and, a little above it, the frames of `atlas`.
    void showImpact(std::string_view atlas);
};

/// A trebuchet's rock, which sails over the troops and crushes those around where it lands.
class Rock_thud : public BurstingProjectile {
    PL_DECLARE_CLASS(Rock_thud, BurstingProjectile);

public:
    static void listAtlases(plAtlasList& atlases);
    void setupProjectile(const Launch& launch) override;

private:
    PL_METHOD(void, onGroundCollision)();
};

/// A keg of powder, which goes off when it lands.
class Rock_barrel : public BurstingProjectile {
    PL_DECLARE_CLASS(Rock_barrel, BurstingProjectile);

public:
    static void listAtlases(plAtlasList& atlases);
    void setupProjectile(const Launch& launch) override;

private:
    PL_METHOD(void, onElementCollision)(LevelElement& target);
    PL_METHOD(void, onGroundCollision)();
};

/// Bursts on the first enemy in its way, or on the ground.
class Cannonball_standard : public BurstingProjectile {
    PL_DECLARE_CLASS(Cannonball_standard, BurstingProjectile);

public:
    static void listAtlases(plAtlasList& atlases);
    void setupProjectile(const Launch& launch) override;

private:
    PL_METHOD(void, onElementCollision)(LevelElement& target);
    PL_METHOD(void, onGroundCollision)();
};
