#pragma once

#include "autoplay/Field.h"

class FiringCommand;

namespace autoplay {

/// Where to tap so that a shot and its target get to the same place at the same time.
struct Aim {
    Point point;
    double flightSeconds;

    /// Nothing when the weapon would refuse the shot, or the place is not on the screen.
    static std::optional<Aim> at(const Sighting& target, FiringCommand& command);
};

} // namespace autoplay
