#pragma once

#include "game/enemies/Body.h"
#include "game/gobs/EnemyWeapon.h"
#include "game/level/LevelEnemy.h"
#include "playloom/core/plVariant.h"

/// What the families of enemies share: a body built from a description, weapons that are turned on the fortress, and
/// remains.
class Combatant : public LevelEnemy {
    PL_DECLARE_CLASS(Combatant, LevelEnemy);

protected:
    static constexpr plName soleWeapon = "weapon";

    /// Reads the figures of the class and makes the actor, which has no animations yet. It comes first in `onCreate`.
    void build(const Body& body);
    /// Adds animations from the body's atlas.
    void animate(double fps, std::initializer_list<plName> names) { addAnimations(actor(), atlas_, fps, names); }
    void playOnce(plName animation) { actor().play(animation, false); }
    /// Leaves an animation of the body's atlas behind.
    void fall(plName animation, double fps, plName layerName = {});

    /// Lets these states run beside those of other groups.
    void groupStates(plName groupName, std::initializer_list<plName> states);

    /// A weapon that only places things needs no ballistics.
    void arm(const EnemyBallistics& ballistics = {}, plName weapon = soleWeapon);
    /// Shoots at some point of the fortress. The muzzle is relative to the feet.
    void fire(plType<ProjectileElement> shot, Point muzzle, plName weapon = soleWeapon);
    /// Lands a blow an arm's length ahead.
    void strike(plType<ProjectileElement> blow, plName weapon = soleWeapon);
    /// Without a target, the projectile stays where it is made.
    void launch(plType<ProjectileElement> type, Point from, std::optional<Point> target = {},
                plName weapon = soleWeapon);

    /// Ends in a blast. That by itself is no kill, and pays nothing.
    void explode(plType<ProjectileElement> bomb, Point at);

    /// Draws a volley and has `shoot` called for each of its shots, whatever the state is by then.
    template <class Shoot, class... Arguments>
    void scheduleVolley(const Volleys& volleys, Shoot shoot, Arguments... arguments)
    {
        for (const double delayMs : volleys.draw())
            action().delayMS(delayMs, shoot, arguments...);
    }

    PL_METHOD(virtual void, onKill)() = 0;

private:
    std::string_view atlas_;
};
