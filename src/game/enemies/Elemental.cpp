/*
 * Holds the waking, walking, flinching and death that the giants share, while the derived classes
 * choose the next state.
 */
#include "game/enemies/Elemental.h"

PL_DEFINE_CLASS(Elemental);

namespace {
constexpr double assembleCheckMs = 250;
}

void Elemental::lieDormant(Between wakingRange)
{
    actor().gotoAndStop("assemble");
    action().delayMS(assembleCheckMs, &Self::assembleCheck, wakingRange);
}

void Elemental::trudge(Between milliseconds)
{
    velX = speed;
    actor().play("walk");
    action().delayMS(milliseconds.draw(), &Self::$activate, "idle");
}

void Elemental::$assemble_onEnter()
{
    playSound("golem_assemble");
    playOnce("assemble");
}

void Elemental::$hurt_onEnter()
{
    playOnce("hit");
    velX = 0;
}

void Elemental::assembleCheck(Between wakingRange)
{
    // With a range of 0.9 to 0.95, a ratio of 0.97 does not wake it, 0.93 does on a draw above
    // that, and 0.89 does at once.
    if (enemy().rangeRatio < wakingRange.draw())
        $activate("assemble");
    else
        action().delayMS(assembleCheckMs, &Self::assembleCheck, wakingRange);
}

void Elemental::onKill()
{
    playSound("golem_death");
    fall("death", fps);
}
