#pragma once

#include "playloom/core/plTime.h"
#include "playloom/utils/Numbers.h"

namespace lm {

/// How many whole frames have passed after so long. Ten ticks are eight frames at 24 a second, whatever the rounding.
inline int framesIn(double elapsedMs, double framesPerSecond)
{
    return pl::toWhole((elapsedMs + plTime::toleranceMs) * framesPerSecond / 1000);
}

} // namespace lm
