#pragma once

#include "game/gobs/CommandWeapon.h"
#include "game/level/Targeting.h"
#include "game/player/projectiles/ProjectileElement.h"

// The vocabulary of the tables of the commands that fire.

/// Where on the fortress shots leave from: a point picked in a box about `centre`, which is relative to its feet.
struct LaunchZone {
    Point centre;
    Point size;

    Point pick() const;
};

inline constexpr LaunchZone upperDeck{{100, -400}, {150, 125}};
inline constexpr LaunchZone lowerDeck{{150, -250}, {200, 50}};

/// Which of the enemies that a projectile touches in flight are struck. A burst strikes all that it reaches.
enum class DirectHits { all, fliers, none };

/// How a kind of weapon fires, whatever it is loaded with.
struct Arm {
    CommandBallistics ballistics;
    LaunchZone launchZone = upperDeck;
    plName sound;
    /// A tap on the fortress or behind it counts as one just in front of it.
    bool clampsAim = false;
    /// A shot that would come down outside the window is refused.
    bool testsRange = true;
    /// So many more shots follow the first, a tenth of a second apart.
    int furtherShots = 0;
    DirectHits directHits = DirectHits::all;
    /// When a unit that is aimed by hand is switched off, its shots vanish in mid-flight.
    bool takesShotsAlong = false;
};

/// Who aims a weapon, and at what.
struct Aiming {
    enum class Kind {
        byTap,
        /// At where a target will be, however near or far that is.
        ahead,
        /// At where a target is, as a tap would.
        atTarget,
        /// At a place of its own choosing, whether or not anyone is there.
        atZone,
    };

    using Query = LevelElement* (*)(double near, double far);
    using Zone = Point (*)(const CommandWeapon&);

    Kind kind = Kind::byTap;
    Query query = nullptr;
    Zone zone = nullptr;
    double leadMs = 0;
    /// Otherwise it thinks for up to a second and a half after each recharge.
    bool decidesAtOnce = false;

    constexpr Aiming atOnce() const { return {kind, query, zone, leadMs, true}; }
};

namespace aim {

constexpr Aiming ahead(Aiming::Query query, double leadMs)
{
    return {.kind = Aiming::Kind::ahead, .query = query, .leadMs = leadMs};
}

constexpr Aiming at(Aiming::Query query)
{
    return {.kind = Aiming::Kind::atTarget, .query = query};
}

constexpr Aiming atZone(Aiming::Zone zone, double leadMs = 0)
{
    return {.kind = Aiming::Kind::atZone, .zone = zone, .leadMs = leadMs};
}

inline constexpr Aiming::Query farthest = Targeting::farthestInRange;
inline constexpr Aiming::Query weakest = Targeting::weakestInRange;
inline constexpr Aiming::Query strongest = Targeting::strongestInRange;
inline constexpr Aiming::Query biggest = Targeting::biggestInRange;
inline constexpr Aiming::Query closestFlier = Targeting::closestFlyingInRange;

LevelElement* closestOnFoot(double near, double far);
LevelElement* strongestOnFoot(double near, double far);
LevelElement* biggestOnFoot(double near, double far);

} // namespace aim

/// One row of a table.
struct Armament {
    std::string_view name;
    Arm arm;
    double switchMs;
    double reloadMs;
    plType<ProjectileElement> projectile;
    Damage damage;
    Entity::Armor pierce = Entity::NONE;
    Aiming aiming;
};
