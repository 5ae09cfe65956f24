#pragma once

#include "art/Curve.h"

namespace bake {

struct Particle {
    Affine place;
    double opacity = 1;
    std::size_t piece = 0; ///< Which of the emitter's pieces it shows.
};

bool isEmitterOption(std::string_view name);

/// The particles of an `emit` line that are alive at a time from 0 to 1. Each is worked out from its birth, so frames
/// can be made in any order.
std::vector<Particle> particlesAt(const Line& emitter, std::size_t pieces, double time, bool loops);

} // namespace bake
