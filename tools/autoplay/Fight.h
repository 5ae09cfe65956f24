#pragma once

#include "autoplay/Guide.h"

namespace autoplay {

enum class Tactics {
    plain,
    /// Waits for the troops in buildings to come out.
    patient,
    /// Never taps.
    idle,
};

/// Plays the battle that is loading, tutorial and all, until its screen is gone. Throws when it stalls.
/// With `everySquadWorks`, at least one unit of every squad aboard is kept on, as someone does who wants to see what
/// their squads can do.
void fight(Hand& hand, const Guide& guide, Tactics tactics, bool everySquadWorks = false);

} // namespace autoplay
