#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// A colour whose channels are already multiplied by its alpha, so that filtering leaves no dark fringes.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

/// A decoded picture, row by row from the top.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height, Rgba fill = {})
        : width(width), height(height), data(static_cast<std::size_t>(width) * height, fill)
    {
    }

    Rgba& at(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }

    /// To and from the straight alpha that files use.
    void premultiply();
    void unpremultiply();

    /// Answers whether the file could be written.
    bool savePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<Rgba> data;
};

} // namespace platform
