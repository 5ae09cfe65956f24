#pragma once

#include "playloom/utils/Numbers.h"

/// The frame on which the bar of an enemy, a squad or a fortress stands for a value out of a maximum: one more than
/// the percentage, so that even nothing shows a sliver. A bar with fewer frames shows its last.
inline double statBarFrame(double value, double most)
{
    constexpr double full = 101;
    if (most == 0)
        return value > 0 ? full : 0;
    return pl::roundHalfUp(value / most * 100) + 1;
}
