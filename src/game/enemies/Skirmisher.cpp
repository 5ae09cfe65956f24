/*
 * Chooses the next state of a ranged enemy from how far the fortress is and whether it moves. Idle
 * schedules idleDecision, which may retreat, shoot, change place or schedule itself again; a move
 * to a new place ends in fireOrIdle.
 */
#include "game/enemies/Skirmisher.h"

PL_DEFINE_CLASS(Skirmisher);

namespace {
constexpr Between secondLookMs{500, 1000};
/// A retreat ends at most this far inside the far range.
constexpr double retreatDepth = 0.4;
} // namespace

void Skirmisher::spawnCheck()
{
    if (Enemy::creatureMoving() && enemy().tooClose())
        pickRetreatPosition();
    else if (Enemy::creatureMoving() || enemy().inRange())
        $activate("idle");
    else
        $activate("moveToInRange");
}

void Skirmisher::idleDecision()
{
    if (!Enemy::creatureMoving()) {
        if (enemy().inRange())
            moveToRange(anyRangeInBand());
        else
            $activate("moveToInRange");
    } else if (enemy().tooClose()) {
        giveWay();
    } else if (enemy().inRange() && shotChances.roll()) {
        openFire();
    } else {
        // No shot this time: the enemy stays in idle and decides again after 0.5 to 1 second.
        decideIn(secondLookMs);
    }
}

void Skirmisher::fireOrIdle()
{
    if (shotChances.roll())
        openFire();
    else
        $activate("idle");
}

void Skirmisher::pickRetreatPosition()
{
    // With a farRange of 2 the retreat ends between 1.6 and 2.
    enemy().targetRange = rand(enemy().farRange - retreatDepth, enemy().farRange);
    $activate("retreat");
}

void Skirmisher::moveToRange(double rangeRatio)
{
    enemy().targetRange = rangeRatio;
    $activate("moveToTargetRange");
}

void Skirmisher::$idle_onEnter()
{
    actor().play("idle");
    decideIn(idleMs);
}

void Skirmisher::$hurt_onEnter()
{
    velX = 0;
    playOnce("hit");
}
