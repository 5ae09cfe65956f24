/*
 * Draws a scalable picture from a cached texture and has it painted again when the scale on the
 * screen calls for it. draw compares the present scale with that of the previous draw and that of
 * the texture, calls rasterise if they differ too much, and then places the quad.
 */
#include "platform/display/RasterCache.h"

#include "platform/display/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// An area 8192 units long is therefore rasterised at a scale of 0.5 at most, and stretched beyond
// that.
constexpr double longestSidePixels = 4096;

/// While its size keeps changing, as in a tween, a picture is stretched until it is off by this factor.
constexpr double toleratedStretch = 1.5;

bool withinFactor(double a, double b, double factor)
{
    return a <= b * factor && b <= a * factor;
}

bool alike(double a, double b)
{
    return withinFactor(a, b, 1.0001);
}

} // namespace

void RasterCache::draw(Renderer& renderer, const DrawState& state, const Rect& area, Color tint, const Painter& painter)
{
    const double scale = std::min(state.matrix.magnification(), longestSidePixels / std::max(area.width, area.height));
    // The negated test also turns back a NaN scale.
    if (!(area.width * scale >= 1 && area.height * scale >= 1))
        return;

    // A scale that repeats counts as settled and gets an exact picture. Going from 1 to 1.2 first
    // stretches the old picture, as 1.2 is within the tolerated factor; a second draw at 1.2 makes
    // a new one.
    const bool settled = alike(scale, std::exchange(lastShownScale_, scale));
    if (!texture_ || (settled ? !alike(scale, rasterScale_) : !withinFactor(scale, rasterScale_, toleratedStretch)))
        rasterise(area, scale, painter);

    DrawState placed = state;
    Matrix& matrix = placed.matrix;
    const bool pixelForPixel =
        matrix.b == 0 && matrix.c == 0 && alike(matrix.a, rasterScale_) && alike(matrix.d, rasterScale_);
    // Unfiltered pixels stay sharp only on whole screen positions, so a corner at 10.3 moves by
    // -0.3.
    if (pixelForPixel) {
        const Point corner = matrix * Point{area_.x, area_.y};
        matrix.tx += std::round(corner.x) - corner.x;
        matrix.ty += std::round(corner.y) - corner.y;
    }
    renderer.drawQuad(*texture_, texture_->frame().region(), area_, placed, tint,
                      pixelForPixel ? Smoothing::none : Smoothing::bilinear);
}

void RasterCache::rasterise(const Rect& area, double scale, const Painter& painter)
{
    Pixels pixels(static_cast<int>(std::ceil(area.width * scale)), static_cast<int>(std::ceil(area.height * scale)));
    painter(pixels, {area.x, area.y}, scale);
    // Sides were rounded up to whole pixels, so the area grows with them: 10.2 units at scale 2
    // take 21 pixels, or 10.5 units. This has to read the size before the pixels are moved away.
    area_ = {area.x, area.y, pixels.width / scale, pixels.height / scale};
    texture_ = Texture::create(Bitmap(std::move(pixels)));
    rasterScale_ = scale;
    ++rasterCount_;
}

} // namespace platform
