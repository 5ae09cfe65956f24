/*
 * Draws a texture frame into an area, optionally repeated as tiles. `area_` is the full size
 * including the trimmed margin, and `repeat_` divides it into tiles; `drawnArea` and `paint` place
 * the frame's covered part, given as fractions of a tile, inside them.
 */
#include "platform/display/Image.h"

#include "platform/display/Renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

Image::Image(TextureFrame frame) : frame_(std::move(frame))
{
    fitToFrame();
}

void Image::fitToFrame()
{
    area_ = {0, 0, frame_.width(), frame_.height()};
}

void Image::setRepeat(double across, double down)
{
    constexpr double mostTiles = 1024;
    // Zero, negative and NaN counts become 1, while fractions such as 0.5 stay and show part of a
    // tile. The upper limit bounds the number of quads that `paint` issues.
    repeat_ = {across > 0 ? std::min(across, mostTiles) : 1, down > 0 ? std::min(down, mostTiles) : 1};
}

void Image::measure(Extent& extent, const Matrix& matrix) const
{
    extent.add(area_, matrix);
}

std::optional<Rect> Image::drawnArea() const
{
    const Rect& covered = frame_.coverage();
    if (covered.width <= 0 || covered.height <= 0)
        return std::nullopt;
    const Point tile{area_.width / repeat_.x, area_.height / repeat_.y};
    // Finds the last tile whose picture starts before the end. With `covered.x` 0.25, width 0.5
    // and 2.5 repeats, it starts at 2.25 and is cut at 2.5. For an area 100 wide a tile is 40, so
    // the result runs from 10 to 100.
    const double lastLeft = covered.x + std::ceil(repeat_.x - covered.x) - 1;
    const double lastTop = covered.y + std::ceil(repeat_.y - covered.y) - 1;
    const double right = std::min(lastLeft + covered.width, repeat_.x);
    const double bottom = std::min(lastTop + covered.height, repeat_.y);
    return Rect{covered.x * tile.x, covered.y * tile.y, (right - covered.x) * tile.x, (bottom - covered.y) * tile.y};
}

void Image::paint(Renderer& renderer, const DrawState& state)
{
    const auto texture = frame_.texture();
    const Rect& covered = frame_.coverage();
    if (!texture || covered.width <= 0 || covered.height <= 0)
        return;

    const Rect& region = frame_.region();
    const Point tile{area_.width / repeat_.x, area_.height / repeat_.y};
    for (double top = covered.y; top < repeat_.y; ++top) {
        for (double left = covered.x; left < repeat_.x; ++left) {
            // Cuts texture region and area by the same share, so a partial tile is cropped, not
            // squeezed. In the example above the last tile shows (2.5 - 2.25) / 0.5, or half.
            const Point shown{std::min(1.0, (repeat_.x - left) / covered.width),
                              std::min(1.0, (repeat_.y - top) / covered.height)};
            const Rect area{left * tile.x, top * tile.y, covered.width * shown.x * tile.x,
                            covered.height * shown.y * tile.y};
            renderer.drawQuad(*texture, {region.x, region.y, region.width * shown.x, region.height * shown.y}, area,
                              state, color, smoothing);
        }
    }
}

} // namespace platform
