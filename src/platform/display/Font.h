#pragma once

#include "platform/Geometry.h"
#include "platform/display/Pixels.h"
#include "platform/display/TextStyle.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace platform {

/// One of the typefaces that lie beside the program. Measures are in ems: times the font size they give units.
class Font {
public:
    /// Opens it on first use; throws `std::runtime_error` if its file is missing.
    static Font& of(const TextStyle& style);

    explicit Font(const std::string& path);
    ~Font();

    double lineHeight() const { return lineHeight_; }
    double widthOf(std::string_view line);

    /// Paints one line in white, `sizePixels` to the em, with its top left corner at `corner`.
    void paint(const std::string& line, double sizePixels, Pixels& target, Point corner);

private:
    struct Faces;

    double widthOfWord(std::string_view word);

    std::unique_ptr<Faces> faces_;
    double lineHeight_ = 0;
    double ascent_ = 0;
    std::unordered_map<std::string, double> wordWidths_;
};

} // namespace platform
