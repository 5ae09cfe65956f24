#pragma once

#include "game/player/projectiles/ProjectileElement.h"

/// A projectile that flies under its own gravity, playing the frames "projectile" of its atlas. The scrolling ground
/// does not carry it.
class ProjectileMotion : public ProjectileElement {
    PL_DECLARE_CLASS(ProjectileMotion, ProjectileElement);

public:
    double gravity() const { return gravity_; }

protected:
    static constexpr plName flight = "projectile";

    void setup(std::string_view atlas, const Launch& launch);

    /// Sets the picture going, once the velocity is known.
    virtual void beginFlight() { actor().play(flight); }
    /// One tick of flight, before the element moves.
    virtual void fly() { velY += gravity_ * plTime::deltaTS(); }

    void onCreate() override;

private:
    PL_METHOD(void, $fly_onUpdate)() { fly(); }

    double gravity_ = 0;
};

/// A flier that points along its path. Its art is drawn with the tip up.
class ProjectileMotionRotation : public ProjectileMotion {
    PL_DECLARE_CLASS(ProjectileMotionRotation, ProjectileMotion);

public:
    /// Radians, clockwise.
    double rot() const { return actor().rotation(); }

protected:
    void updateRotation();
    void beginFlight() override;
    void fly() override;
};

/// A flier that tumbles ever more slowly through a strip of turned pictures, whose last frame repeats its first.
class ProjectileMotionRandomRotation : public ProjectileMotion {
    PL_DECLARE_CLASS(ProjectileMotionRandomRotation, ProjectileMotion);

protected:
    struct Tumble {
        double angularVel = 1000;
        /// The share of the spin that is left after a tick.
        double angularDecay = 0.94;
        int currentFrame = 1;
        /// The fraction of a frame that is carried to the next tick.
        double deltaFrames = 0;
        bool reverse = false;
    };

    /// Turns the spin backwards for good, and adds to it: the more, the further `count` is below `max`.
    void groundBounce(double k, int count, int max);

    void beginFlight() override { actor().gotoAndStop(flight, tumble.currentFrame); }
    void fly() override;
    void onRecycle() override { tumble = {}; }

    Tumble tumble;
};
