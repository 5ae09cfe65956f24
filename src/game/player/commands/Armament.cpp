/*
 * Picks the start point of a shot on the fortress, and limits three target searches to enemies on
 * foot through the `BelowY` queries.
 */
#include "game/player/commands/Armament.h"

#include "game/player/BurdenDrake.h"

Point LaunchZone::pick() const
{
    // `upperDeck` centres 400 above `post`, as y grows downwards.
    return {BurdenDrake::post.x + centre.x + plObject::rand2(size.x),
            BurdenDrake::post.y + centre.y - plObject::rand2(size.y)};
}

LevelElement* aim::closestOnFoot(double near, double far)
{
    return Targeting::closestInRangeBelowY(near, far);
}

LevelElement* aim::strongestOnFoot(double near, double far)
{
    return Targeting::strongestInRangeBelowY(near, far);
}

LevelElement* aim::biggestOnFoot(double near, double far)
{
    return Targeting::biggestInRangeBelowY(near, far);
}
