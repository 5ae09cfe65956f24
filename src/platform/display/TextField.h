#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/RasterCache.h"
#include "platform/display/TextLayout.h"

#include <span>

namespace platform {

/// Text in a box, on either display list, sharp at any scale. Its size is that of the box; text that does not fit
/// runs over the edge unless the field scrolls.
class TextField : public DisplayObject {
public:
    TextField(double boxWidth, double boxHeight, std::string text = {}, TextStyle style = {});

    /// A field whose box is always just as large as its text, with a margin of 2, and which does not wrap.
    explicit TextField(std::string text = {}, TextStyle style = {});

    std::optional<Color> background;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void appendText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setColor(Color color) { style_.color = color; }

    /// Gives the box a fixed size without stretching the text.
    void setBox(double width, double height);

    /// The size of the text itself.
    double textWidth() const { return layout().width(); }
    double textHeight() const { return layout().height(); }
    const TextLayout& layout() const;

    /// What the visible lines cover in its own coordinates, which may reach beyond the box. Nothing without lines.
    std::optional<Rect> inkArea() const;

    /// From the first call on, only the lines that fit the box are shown. Both keep within the text.
    void scrollBy(int lines);
    void scrollToEnd();
    int firstVisibleLine() const;

    /// How often the text has been turned into pixels.
    int rasterCount() const { return raster_.rasterCount(); }

protected:
    Rect box() const;
    std::span<const TextLayout::Line> visibleLines() const;

    /// The top left corner of a line, counted from the first visible one.
    Point lineOrigin(std::size_t index) const;

    void measure(Extent& extent, const Matrix& matrix) const override;
    void paint(Renderer& renderer, const DrawState& state) override;

private:
    void invalidate();
    int linesThatFit() const;

    std::string text_;
    TextStyle style_;
    std::optional<Rect> fixedBox_;
    std::optional<int> scroll_;
    mutable std::optional<TextLayout> layout_;
    RasterCache raster_;
};

} // namespace platform
