/*
 * Ends a timed effect through a delayed action that runs onEndBuff and then delayRelease.
 */
#include "game/level/Buff.h"

PL_DEFINE_CLASS(Buff);

namespace {
constexpr double endlessUpToMs = 20;
}

void Buff::endBuff()
{
    onEndBuff();
    delayRelease();
}

void Buff::setBuffDuration(double milliseconds)
{
    if (milliseconds > endlessUpToMs)
        action().delayMS(milliseconds, &Self::endBuff);
}
