#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// An opaque colour, with channels from 0 to 1.
struct Colour {
    double red = 0, green = 0, blue = 0;

    /// Reads "#rgb" or "#rrggbb".
    static Colour parse(std::string_view text);

    /// The colour so many steps into the light, or into the shade if negative. Light is warm and shade is cool.
    Colour toned(int steps) const;
    std::string hex() const;
};

using Palette = std::map<std::string, Colour, std::less<>>;

/// Adds the rules of the form `.name { color: #rrggbb }` in a style sheet to the palette.
void readPalette(std::string_view styleSheet, Palette& palette);

} // namespace bake
