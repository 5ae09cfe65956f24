#pragma once

#include "platform/display/TextStyle.h"

#include <string_view>
#include <vector>

namespace platform {

/// A text broken into lines. It is measured in units, so it breaks alike at every window size and without a display.
struct TextLayout {
    struct Line {
        std::string text;
        double width = 0;
    };

    /// Honours line breaks, wraps at blanks, and breaks a word only when it is wider than the box.
    static TextLayout of(std::string_view text, const TextStyle& style, double boxWidth, double boxHeight);

    double width() const;
    double height() const { return lineHeight * static_cast<double>(lines.size()); }

    std::vector<Line> lines;
    double fontSize = 0;
    double lineHeight = 0;
    bool breaksAWord = false;
};

} // namespace platform
