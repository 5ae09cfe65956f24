/*
 * Draws text through two caches: a layout computed on first demand from text, style and box, and a
 * raster of the visible lines. Changes to the text, the box or the style beyond its colour drop
 * both, while scrolling drops only the raster because the line breaks stay the same. Painting
 * takes the visible lines, places each by its alignment and hands the area they cover to the
 * raster.
 */
#include "platform/display/TextField.h"

#include "platform/display/Font.h"
#include "platform/display/Renderer.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

constexpr double autoSizeMargin = 2;

/// Room around the lines for slanted and tall letters, in ems.
constexpr double overhang = 0.25;

/// The share of the spare room that goes before the text: none, half or all.
template <class Align>
double shareBefore(Align align)
{
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<int>(align) * 0.5;
}

} // namespace

TextField::TextField(double boxWidth, double boxHeight, std::string text, TextStyle style)
    : text_(std::move(text)), style_(std::move(style)), fixedBox_(Rect{0, 0, boxWidth, boxHeight})
{
}

TextField::TextField(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

void TextField::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    invalidate();
}

void TextField::appendText(std::string_view text)
{
    text_ += text;
    invalidate();
}

void TextField::setStyle(TextStyle style)
{
    // Taking over the colour first lets a style that differs only in colour compare equal below,
    // which keeps the layout and the raster.
    setColor(style.color);
    if (style == style_)
        return;
    style_ = std::move(style);
    invalidate();
}

void TextField::setBox(double width, double height)
{
    fixedBox_ = Rect{0, 0, width, height};
    invalidate();
}

void TextField::invalidate()
{
    layout_.reset();
    raster_.invalidate();
}

const TextLayout& TextField::layout() const
{
    if (!layout_) {
        constexpr double endless = std::numeric_limits<double>::infinity();
        // Without a fixed box the room is infinite, so nothing wraps or shrinks.
        const Rect room = fixedBox_.value_or(Rect{0, 0, endless, endless});
        layout_ = TextLayout::of(text_, style_, room.width, room.height);
    }
    return *layout_;
}

Rect TextField::box() const
{
    return fixedBox_ ? *fixedBox_ : Rect{0, 0, textWidth() + 2 * autoSizeMargin, textHeight() + 2 * autoSizeMargin};
}

void TextField::scrollBy(int lines)
{
    // Counts from the clamped line, not from scroll_, which may hold the largest int. With 10
    // lines of which 4 fit, scrolling to the end and then by -1 gives 6 - 1 = 5.
    scroll_ = std::max(0, firstVisibleLine() + lines);
    raster_.invalidate();
}

void TextField::scrollToEnd()
{
    // Stands for the end whatever the text. firstVisibleLine() cuts it down at each reading, so
    // the field stays at the end while text is appended.
    scroll_ = std::numeric_limits<int>::max();
    raster_.invalidate();
}

int TextField::firstVisibleLine() const
{
    return scroll_ ? std::min(*scroll_, static_cast<int>(layout().lines.size()) - linesThatFit()) : 0;
}

int TextField::linesThatFit() const
{
    const double all = static_cast<double>(layout().lines.size());
    // The small addition keeps rounding from costing a line when the box is exactly a whole number
    // of lines high.
    const double fitting = box().height / layout().lineHeight + 1e-6;
    // A scrolling field shows at least one line, even in a box lower than that. With a height of
    // 50 and lines of 12, 4 of 10 lines are shown.
    return static_cast<int>(scroll_ && fitting < all ? std::max(1.0, fitting) : all);
}

std::span<const TextLayout::Line> TextField::visibleLines() const
{
    // Stays in range because firstVisibleLine() is at most the line count less linesThatFit(). The
    // span points into layout_ and must not be used after invalidate().
    return std::span(layout().lines).subspan(firstVisibleLine(), linesThatFit());
}

std::optional<Rect> TextField::inkArea() const
{
    Extent extent;
    const auto lines = visibleLines();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Point origin = lineOrigin(index);
        extent.add(Rect{origin.x, origin.y, lines[index].width, layout().lineHeight});
    }
    return extent.rect();
}

Point TextField::lineOrigin(std::size_t index) const
{
    const auto lines = visibleLines();
    const double lineHeight = layout().lineHeight;
    const Rect room = fixedBox_ ? *fixedBox_ : box().grown(-autoSizeMargin);
    // Negative when the lines are higher than the room; centred text then runs over equally at top
    // and bottom. Three lines of 12 in a room of 40 leave 4, so centred lines start at 2, 14 and
    // 26.
    const double spareHeight = room.height - lineHeight * static_cast<double>(lines.size());
    return {room.x + (room.width - lines[index].width) * shareBefore(style_.hAlign),
            room.y + spareHeight * shareBefore(style_.vAlign) + lineHeight * static_cast<double>(index)};
}

void TextField::measure(Extent& extent, const Matrix& matrix) const
{
    extent.add(box(), matrix);
}

void TextField::paint(Renderer& renderer, const DrawState& state)
{
    if (background)
        renderer.fillRect(box(), state, *background);
    if (text_.empty())
        return;

    const std::optional<Rect> inked = inkArea();
    if (!inked)
        return;
    raster_.draw(renderer, state, inked->grown(overhang * layout().fontSize), style_.color,
                 [this](Pixels& pixels, Point origin, double scale) {
                     const auto lines = visibleLines();
                     for (std::size_t i = 0; i < lines.size(); ++i) {
                         const Point corner = lineOrigin(i);
                         Font::of(style_).paint(lines[i].text, layout().fontSize * scale, pixels,
                                                {(corner.x - origin.x) * scale, (corner.y - origin.y) * scale});
                     }
                 });
}

} // namespace platform
