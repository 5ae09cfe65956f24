#pragma once

#include "game/gobs/LevelComponent.h"

#include <optional>
#include <vector>

/// Makes its element a projectile, which hits each target at most once and ends at a target, on the ground or off
/// the screen.
class Projectile : public LevelComponent {
    PL_DECLARE_CLASS(Projectile, LevelComponent);

public:
    static constexpr int noLimit = -1;

    /// The projectile's class ends it; this component never does.
    bool manualRelease = false;
    bool defensiveExplosion = false;

    /// Making the component is all there is to do.
    void setup() {}

    /// Bounces off the ground, keeping this share of its falling speed.
    void bouncy(double factor = 1) { bounceFactor_ = factor; }
    /// Flies on through its targets, until it has hit this many.
    void passthrough(int count = noLimit) { hitsLeft_ = count; }

    /// The one element that a defensive projectile flies to. While that exists, the ground does not end the flight.
    void registerDefensiveTarget(LevelElement& target);
    LevelElement* defensiveTarget() const;

    bool hasDealtDamage(const LevelElement& target) const;
    void releaseProjectile();

    void testGroundCollision();
    void testScreenCollision();

private:
    PL_METHOD(void, onCollide)(LevelElement& target);
    PL_METHOD(void, onDefensiveCollide)();
    void onRecycle() override;

    std::optional<double> bounceFactor_;
    std::optional<int> hitsLeft_;
    /// Handles, because a pooled enemy that comes back at the same address has not been hit.
    std::vector<plHandle<LevelElement>> hit_;
};
