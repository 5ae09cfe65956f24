#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

/// Keeps the picture of something scalable, such as text, made at the size at which it is shown.
class RasterCache {
public:
    /// Fills pixels whose top left corner is the point `origin`, at `scale` pixels to a unit.
    using Painter = std::function<void(Pixels& pixels, Point origin, double scale)>;

    void invalidate() { texture_.reset(); }

    /// Draws the picture of `area`, asking `painter` for a new one only if it was invalidated or its size on the
    /// screen has changed.
    void draw(Renderer& renderer, const DrawState& state, const Rect& area, Color tint, const Painter& painter);

    /// How many pictures it has made.
    int rasterCount() const { return rasterCount_; }

private:
    void rasterise(const Rect& area, double scale, const Painter& painter);

    std::shared_ptr<Texture> texture_;
    Rect area_;
    double rasterScale_ = 0;
    double lastShownScale_ = 0;
    int rasterCount_ = 0;
};

} // namespace platform
