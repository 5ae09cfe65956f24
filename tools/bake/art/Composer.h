#pragma once

#include "art/Atlas.h"
#include "art/Drawings.h"
#include "art/Image.h"

namespace bake {

struct Picture {
    Image image;
    Point anchor;                       ///< In pixels.
    std::set<std::string> absentJoints; ///< Posed, but not in any drawing that the frame shows.
};

/// Puts together the layers of one untrimmed frame and renders it at `scale` pixels to the design unit.
Picture renderFrame(const Atlas& atlas, const Frame& frame, Drawings& drawings, double scale);

} // namespace bake
