#pragma once

#include "game/enemies/Combatant.h"

/// An enemy that bobs along high above the field, and takes a decision every so often while it is "flying".
class Flier : public Combatant {
    PL_DECLARE_CLASS(Flier, Combatant);

protected:
    static constexpr double cruisingY = 400;
    static constexpr double fps = 24;

    struct Airframe {
        std::string_view atlas;
        /// The point of the frames that stands at its position, and about which the picture turns.
        Point pivot;
        double radius;
        plName material;
        Between firstDecisionMs;
        Between nextDecisionMs;
    };

    explicit Flier(const Airframe& airframe) : airframe_(airframe) {}

    /// In radians. It advances with the distance covered, so a flier bobs faster while the world scrolls.
    double bobPhase() const;
    /// Flies a wavy line at its own speed, with the nose along the path.
    void glide();
    void updateRotation() { actor().setRotation(std::atan2(velY, velX)); }

    virtual void decide() = 0;
    /// Shoots if it is in range and its next chance comes off, and answers whether it did.
    bool tryShot(plType<ProjectileElement> arrow);

    void onCreate() override;
    void onStart() override { $activate("flying"); }
    void onRecycle() override { shotChances_.reset(); }
    PL_METHOD(virtual void, $flying_onEnter)();

private:
    void flyingDecision();
    PL_METHOD(void, $flying_onExit)() { action().cancel(&Self::flyingDecision); }

    static constexpr double chances[] = {0.8, 0.4, 0.7, 0.3, 0.6, 0.2, 0.5, 0.1, 0.4};

    const Airframe& airframe_;
    ShotChances shotChances_{chances, ShotChances::AtEnd::startOver};
    double bobOffset_ = 0;
};
