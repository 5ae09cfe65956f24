#pragma once

#include <cstdint>

#include "platform/Geometry.h"
#include "platform/display/Bitmap.h"

struct SDL_Texture;

namespace platform {

class TextureFrame;

/// A bitmap on the GPU. It is sent there when it is first drawn, and again after the device was lost.
/// It lives as long as its owner keeps it: frames and images do not hold it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// `scale` is pixels to a unit: at 0.5 the picture is drawn at twice its pixel size.
    static std::shared_ptr<Texture> create(Bitmap bitmap, double scale = 1);

    int pixelWidth() const { return bitmap_.width(); }
    int pixelHeight() const { return bitmap_.height(); }
    double scale() const { return scale_; }

    /// All of it.
    TextureFrame frame();

private:
    friend class Renderer;
    Texture(Bitmap bitmap, double scale) : bitmap_(std::move(bitmap)), scale_(scale) {}

    Bitmap bitmap_;
    double scale_;
    std::weak_ptr<SDL_Texture> uploaded_;
    std::uint64_t uploadNumber_ = 0; ///< tells a new upload from an old one that SDL gave the same address
    bool broken_ = false;
};

/// A rectangle of a texture, perhaps trimmed of its transparent margin. Once the texture is gone it keeps its size and
/// draws nothing. The default one is empty and of no size.
class TextureFrame {
public:
    TextureFrame() = default;

    /// All in pixels: `region` of the texture is shown at `trim` inside a frame of the full size.
    TextureFrame(const std::shared_ptr<Texture>& texture, Rect region, Point trim, double fullWidth, double fullHeight);

    /// The untrimmed size in units.
    double width() const { return width_; }
    double height() const { return height_; }

    /// Null once the texture is gone.
    std::shared_ptr<Texture> texture() const { return texture_.lock(); }
    const Rect& region() const { return region_; }

    /// The part of the frame that the region fills, in fractions of the full size.
    const Rect& coverage() const { return coverage_; }

private:
    std::weak_ptr<Texture> texture_;
    Rect region_;
    Rect coverage_;
    double width_ = 0;
    double height_ = 0;
};

} // namespace platform
