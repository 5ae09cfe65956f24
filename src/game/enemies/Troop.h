#pragma once

#include "game/enemies/Combatant.h"

/// An enemy on foot that walks both ways. Its art faces the fortress and is mirrored to look back.
class Troop : public Combatant {
    PL_DECLARE_CLASS(Troop, Combatant);

protected:
    /// The mirrored picture stays over the feet when this point of the frame takes the place of its left edge.
    explicit Troop(double mirrorPivotX) : mirrorPivotX_(mirrorPivotX) {}

    /// Plays "walk", facing the way it goes: a negative velocity leads away from the fortress.
    void walk(double velocity);
    /// Stands, facing the fortress.
    void halt();
    void faceFortress() { actor().setScaleX(1).setPivotX(0); }
    void faceBack() { actor().setScaleX(-1).setPivotX(mirrorPivotX_); }

    /// A range ratio picked by chance between its close and its far range.
    double anyRangeInBand() { return rand(enemy().closeRange, enemy().farRange); }
    /// 1 when the target range lies toward the fortress or is not set, and -1 when it lies behind.
    double wayToTargetRange() { return enemy().targetRange > enemy().rangeRatio ? -1 : 1; }

    PL_METHOD(void, onHurt)() { $activate("hurt"); }
    PL_METHOD(virtual void, $hurt_onEnter)() = 0;
    PL_METHOD(void, $hurt_onAnimationEnd)() { $activate("idle"); }

private:
    double mirrorPivotX_;
};
