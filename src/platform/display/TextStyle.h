#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

struct TextStyle {
    std::string fontName = "_sans"; ///< "Courier New" and "_typewriter" give the monospace, any other the sans-serif.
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
