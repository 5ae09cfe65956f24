#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

struct TextStyle {
    /// The rounded serif of the interface's carved and painted lettering.
    static constexpr const char* storybook = "Averia Serif";

    /// "Courier New" and "_typewriter" give the monospace, `storybook` the serif, any other the sans-serif.
    std::string fontName = "_sans";
    double fontSize = 11;
    std::uint32_t color = 0;
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    bool bold = false;
    bool italic = false;
    bool autoScale = false; ///< Shrinks the font until the text fits the box.
    bool wordWrap = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace platform
