/*
 * Turns colours from text into channels and back, shades them in steps, and gathers named colours
 * from style sheets, whose values go through Colour::parse() too.
 */
#include "art/Colour.h"

#include "art/Text.h"

#include <cmath>

namespace bake {

Colour Colour::parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        fail("'{}' is not a colour", text);
    // Integer division gives 1 for "#rgb" and 2 for "#rrggbb". In "#f80" the green digit 8 becomes
    // 8 / 15, about 0.53.
    const std::size_t digits = text.size() / 3;
    const auto channel = [&](std::size_t index) {
        return std::stoi(std::string(text.substr(1 + index * digits, digits)), nullptr, 16) /
               (digits == 1 ? 15. : 255.);
    };
    return {channel(0), channel(1), channel(2)};
}

Colour Colour::toned(int steps) const
{
    constexpr Colour shade{0.76, 0.69, 0.76};
    constexpr Colour sunlight{1, 0.98, 0.84};
    constexpr double lightShare = 0.36;

    // Each call takes one step, so steps compound: a red of 1 becomes 0.76, then 0.5776.
    if (steps < 0)
        return Colour{red * shade.red, green * shade.green, blue * shade.blue}.toned(steps + 1);
    if (steps == 0)
        return *this;
    // The larger value wins, so light never darkens a channel: a blue of 1 stays 1.
    const auto lit = [](double own, double sun) { return std::max(own, std::lerp(own, sun, lightShare)); };
    return Colour{lit(red, sunlight.red), lit(green, sunlight.green), lit(blue, sunlight.blue)}.toned(steps - 1);
}

std::string Colour::hex() const
{
    const auto byte = [](double channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
}

void readPalette(std::string_view styleSheet, Palette& palette)
{
    for (const std::string& rule : split(styleSheet, "}")) {
        const auto brace = rule.find('{');
        if (brace == rule.npos)
            continue;
        const auto selectors = split(rule.substr(0, brace));
        const auto body = split(rule.substr(brace + 1), ":; \t\r\n");
        // Looks at the last selector and the first declaration only. A later rule for the same
        // name replaces the earlier.
        if (!selectors.empty() && selectors.back().starts_with('.') && body.size() >= 2 && body[0] == "color")
            palette[selectors.back().substr(1)] = Colour::parse(body[1]);
    }
}

} // namespace bake
