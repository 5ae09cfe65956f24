#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    /// The least rectangle around both.
    Rect joined(const Rect& other) const;
};

/// Straight alpha: the colour is not multiplied by it.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    static constexpr int maxSide = 16384;

    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

    /// Renders plain SVG so that its viewBox fills the image.
    static Image fromSvg(const std::string& svg, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    bool operator==(const Image&) const = default;

    /// The least rectangle around all pixels that are more opaque than `threshold`.
    Rect inkBounds(int threshold = 0) const;
    /// Where the area reaches outside, the nearest edge pixel is repeated.
    Image cropped(const Rect& area) const;
    /// Replaces pixels; what falls outside is dropped.
    void paste(const Image& other, int left, int top);
    /// Paints over pixels that are opaque.
    void overlay(const Image& other, int left, int top);
    /// Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void bleed(int distance);

    std::string png() const;
    /// BC3 blocks in a DDS file.
    std::string dds() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace bake
