#pragma once

#include "art/Curve.h"
#include "art/SvgWriter.h"

#include <functional>

namespace bake {

bool isPlacementOption(std::string_view name);

/// Reads the options that apply to a line's picture as a whole, as they are at one moment.
class Placement {
public:
    Placement(const Line& line, double time) : line_(line), time_(time), numbers_(line, time) {}

    Affine transform() const;
    double opacity() const { return numbers_.one("opacity", 1); }
    /// The shapes to which the picture is cut, one after the other. A `clip` that names a piece is not among them.
    std::vector<std::string> clips() const;
    /// The filter primitives of its tints, blurs, outlines and shadows.
    std::string effects(const std::function<Colour(std::string_view)>& colourOf) const;

private:
    std::string bar() const;
    std::string ring() const;

    const Line& line_;
    double time_;
    Numbers numbers_;
};

/// Whether the value of a `clip` is a piece and not a list of numbers.
bool namesPiece(std::string_view clip);

} // namespace bake
