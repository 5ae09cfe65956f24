#include "art/Packer.h"

#include "art/Text.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int padding = 2; ///< Pixels around each cell that repeat its edge.
constexpr int bleedDistance = 2;
constexpr int minSide = 4; ///< One compressed block.

/// Keeps a rim of one clear pixel, so that a sprite's edge stays soft when it is turned.
Rect trimmed(const Image& frame)
{
    const Rect ink = frame.inkBounds();
    if (ink.empty())
        return {0, 0, 1, 1};
    const int left = std::max(0, ink.x - 1), top = std::max(0, ink.y - 1);
    return {left, top, std::min(frame.width(), ink.x + ink.width + 1) - left,
            std::min(frame.height(), ink.y + ink.height + 1) - top};
}

} // namespace

void Packer::add(std::string name, const Image& frame)
{
    const Rect kept = trimmed(frame);
    Image cell = frame.cropped(kept);
    const std::size_t index = std::ranges::find(cells_, cell) - cells_.begin();
    if (index == cells_.size())
        cells_.push_back(std::move(cell));
    entries_.push_back({std::move(name), index, kept, frame.width(), frame.height()});
}

std::vector<Rect> Packer::arrange(int width, int height) const
{
    // Padding may hang over the edge of the sheet, where the texture is clamped anyway. That lets a tile be as wide as
    // its sheet.
    const int paddedWidth = width + 2 * padding;
    std::vector<stbrp_node> nodes(paddedWidth);
    stbrp_context context;
    stbrp_init_target(&context, paddedWidth, height + 2 * padding, nodes.data(), paddedWidth);

    // Cells are handed over one by one, tallest first: the library's own sort leaves the order of equals open.
    std::vector<const Image*> order;
    for (const Image& cell : cells_)
        order.push_back(&cell);
    std::ranges::stable_sort(order, std::greater(), &Image::height);

    std::vector<Rect> places(cells_.size());
    for (const Image* cell : order) {
        stbrp_rect rect{.w = cell->width() + 2 * padding, .h = cell->height() + 2 * padding};
        if (!stbrp_pack_rects(&context, &rect, 1))
            return {};
        places[cell - cells_.data()] = {rect.x, rect.y, cell->width(), cell->height()};
    }
    return places;
}

Packer::Sheet Packer::pack(std::string_view imageName) const
{
    std::vector<std::pair<int, int>> sizes;
    for (int height = minSide; height <= maxSide; height *= 2)
        for (int width = minSide; width <= maxSide; width *= 2)
            sizes.emplace_back(width, height);
    std::ranges::stable_sort(sizes, {},
                             [](auto size) { return std::pair(size.first * size.second, size.first + size.second); });

    for (const auto& [width, height] : sizes) {
        const auto places = arrange(width, height);
        if (places.empty())
            continue;
        Image sheet(width, height);
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const Rect& place = places[i];
            Image cell = cells_[i];
            cell.bleed(bleedDistance);
            sheet.paste(cell.cropped({-padding, -padding, place.width + 2 * padding, place.height + 2 * padding}),
                        place.x - padding, place.y - padding);
        }
        return {std::move(sheet), describe(imageName, places)};
    }
    fail("its {} different frames do not fit a sheet of {} x {} pixels", cells_.size(), maxSide, maxSide);
}

std::string Packer::describe(std::string_view imageName, const std::vector<Rect>& places) const
{
    std::string xml = fmt::format("<atlas image=\"{}\">\n", escapeXml(imageName));
    for (const auto& [name, cell, kept, fullWidth, fullHeight] : entries_) {
        xml += fmt::format(R"(  <frame name="{}" x="{}" y="{}" width="{}" height="{}")", escapeXml(name),
                           places[cell].x, places[cell].y, kept.width, kept.height);
        if (kept != Rect{0, 0, fullWidth, fullHeight})
            xml += fmt::format(R"( trimX="{}" trimY="{}" fullWidth="{}" fullHeight="{}")", kept.x, kept.y, fullWidth,
                               fullHeight);
        xml += "/>\n";
    }
    return xml + "</atlas>\n";
}

} // namespace bake
