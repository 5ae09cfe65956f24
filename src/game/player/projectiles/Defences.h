#pragma once

#include "game/player/projectiles/ProjectileMotion.h"

// A defence comes in three steps: a harmless carrier flies to an unseen point, and where they meet a shield opens.

class Arrow_defensive : public ProjectileMotionRotation {
    PL_DECLARE_CLASS(Arrow_defensive, ProjectileMotionRotation);

public:
    static void listAtlases(plAtlasList& atlases);
    void setupProjectile(const Launch& launch) override;
};

class MagicMissile_defensive : public ProjectileMotion {
    PL_DECLARE_CLASS(MagicMissile_defensive, ProjectileMotion);

public:
    static void listAtlases(plAtlasList& atlases);
    void setupProjectile(const Launch& launch) override;
};

/// The point that a carrier flies to.
class DefensiveProjectileCollider : public StaticProjectile {
    PL_DECLARE_CLASS(DefensiveProjectileCollider, StaticProjectile);

public:
    void setupProjectile(const Launch& launch) override;
};

/// Stops the enemy projectiles that touch it, for a while.
class Shield : public StaticProjectile {
    PL_DECLARE_CLASS(Shield, StaticProjectile);

protected:
    void raise(Point at, double radius, double lifeMs);
};

/// The longbows' flak: a brief burst in the sky.
class DefensiveExplosion : public Shield {
    PL_DECLARE_CLASS(DefensiveExplosion, Shield);

public:
    static void listAtlases(plAtlasList& atlases);
    void setupProjectile(const Launch& launch) override;
};

/// The mages' dome over the fortress.
class DefensiveRainbow : public Shield {
    PL_DECLARE_CLASS(DefensiveRainbow, Shield);

public:
    static void listAtlases(plAtlasList& atlases);
    void setupProjectile(const Launch& launch) override;
};
