#pragma once

#include "game/enemies/Troop.h"

/// A ranged foot soldier that keeps to its range band and backs off when the fortress comes too close. Unless a
/// subclass decides otherwise it is a watcher: it shoots at a walking fortress, and looks for a better place while
/// the fortress stands.
class Skirmisher : public Troop {
    PL_DECLARE_CLASS(Skirmisher, Troop);

protected:
    static constexpr Between idleMs{1000, 2000};

    Skirmisher(double mirrorPivotX, ShotChances chances) : Troop(mirrorPivotX), shotChances(chances) {}

    virtual void spawnCheck();
    virtual void idleDecision();
    void decideIn(Between milliseconds) { action().delayMS(milliseconds.draw(), &Self::idleDecision); }

    /// Enters the first state of a shot.
    virtual void openFire() = 0;
    void fireOrIdle();
    /// The answer to a fortress that is too close.
    virtual void giveWay() { pickRetreatPosition(); }
    void pickRetreatPosition();
    void moveToRange(double rangeRatio);

    void onStart() override { spawnCheck(); }
    void onRecycle() override { shotChances.reset(); }

    PL_METHOD(void, $idle_onEnter)();
    PL_METHOD(void, $idle_onExit)() { action().clear(); }

    PL_METHOD(virtual void, $moveToInRange_onEnter)() { walk(enemy().tooClose() ? -2 * speed : speed); }
    PL_METHOD(void, $moveToInRange_onInRange)() { fireOrIdle(); }
    PL_METHOD(virtual void, $moveToInRange_onCreatureMoving)() { $activate("idle"); }
    PL_METHOD(void, $moveToInRange_onExit)() { halt(); }

    PL_METHOD(virtual void, $moveToTargetRange_onEnter)() { walk(speed); }
    PL_METHOD(virtual void, $moveToTargetRange_onAtTargetRange)() { fireOrIdle(); }
    PL_METHOD(void, $moveToTargetRange_onCreatureMoving)() { $activate("idle"); }
    PL_METHOD(void, $moveToTargetRange_onExit)() { halt(); }

    PL_METHOD(virtual void, $retreat_onEnter)() = 0;
    PL_METHOD(void, $retreat_onAtTargetRange)() { $activate("idle"); }
    PL_METHOD(void, $retreat_onCreatureStopped)() { $activate("idle"); }
    PL_METHOD(void, $retreat_onExit)() { halt(); }

    void $hurt_onEnter() override;

    ShotChances shotChances;
};
