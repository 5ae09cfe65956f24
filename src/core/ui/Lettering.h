#pragma once

#include "platform/Geometry.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextStyle.h"

/// The colours of the interface's texts.
namespace ink {
/// On parchment and brass.
inline constexpr platform::Color dark = 0x31251E;
/// On leather and dark wood.
inline constexpr platform::Color light = 0xFFFFFF;
/// On modal cards.
inline constexpr platform::Color card = 0x553B29;
} // namespace ink

/// A text style that can be a constant: `constexpr auto title = Lettering(60).bold().left().top();`. Unless it says
/// otherwise, a text is plain, wrapped and centred in its box.
class Lettering {
    // Clang wants it defined before the constant expressions that use it.
    template <class Value>
    constexpr Lettering with(Value Lettering::*setting, Value value) const
    {
        Lettering changed = *this;
        changed.*setting = value;
        return changed;
    }

public:
    constexpr explicit Lettering(double size, platform::Color color = ink::dark) : size_(size), color_(color) {}

    constexpr Lettering bold(bool on = true) const { return with(&Lettering::bold_, on); }
    constexpr Lettering italic() const { return with(&Lettering::italic_, true); }
    /// The serif of the painted lettering, for words that belong to the picture around them.
    constexpr Lettering storybook() const { return with(&Lettering::storybook_, true); }
    /// Takes a smaller size when the text does not fit its box.
    constexpr Lettering shrinking() const { return with(&Lettering::shrinks_, true); }
    constexpr Lettering in(platform::Color color) const { return with(&Lettering::color_, color); }

    constexpr Lettering left() const { return with(&Lettering::hAlign_, platform::HAlign::left); }
    constexpr Lettering right() const { return with(&Lettering::hAlign_, platform::HAlign::right); }
    constexpr Lettering top() const { return with(&Lettering::vAlign_, platform::VAlign::top); }
    constexpr Lettering bottom() const { return with(&Lettering::vAlign_, platform::VAlign::bottom); }

    platform::TextStyle style() const
    {
        return {.fontName = storybook_ ? platform::TextStyle::storybook : "_sans",
                .fontSize = size_,
                .color = color_,
                .hAlign = hAlign_,
                .vAlign = vAlign_,
                .bold = bold_,
                .italic = italic_,
                .autoScale = shrinks_};
    }

private:
    double size_;
    platform::Color color_;
    platform::HAlign hAlign_ = platform::HAlign::center;
    platform::VAlign vAlign_ = platform::VAlign::center;
    bool bold_ = false;
    bool italic_ = false;
    bool shrinks_ = false;
    bool storybook_ = false;
};
