/*
 * Measures and paints text with SDL_ttf, using two faces of each font file. The measuring face
 * stays at one large size and yields widths in ems, which are remembered word by word; the
 * painting face changes size as needed. Fonts are opened on first use and shared by all styles
 * that resolve to the same file.
 */
#include "platform/display/Font.h"

#include "platform/Files.h"
#include "platform/sdl/Handles.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

/// Text is measured at one large size, where rounding to whole pixels does not matter.
constexpr int measuringSize = 256;

/// Font sizes are whole points, so a low resolution is what allows fractions of a pixel.
constexpr int pointsPerPixel = 8;
// A point is 1/72 inch, so at 9 dpi eight points make one pixel. A size of 12.3 pixels becomes 98
// points, which is 12.25 pixels.
constexpr int paintingDpi = 72 / pointsPerPixel;

constexpr std::size_t mostWordsRemembered = 10000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face openFace(const std::string& path, int hinting)
{
    if (!TTF_WasInit())
        TTF_Init();
    Face face(TTF_OpenFont(path.c_str(), measuringSize), TTF_CloseFont);
    if (!face)
        throw std::runtime_error("cannot open the font " + path);
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

std::string fileOf(const TextStyle& style)
{
    // The monospaced face has a single file, so bold and italic make no difference to it.
    // Unrecognised names end up with Cabin below.
    if (style.fontName == "Courier New" || style.fontName == "_typewriter")
        return "DejaVuSansMono.ttf";
    if (style.fontName == TextStyle::storybook) {
        if (style.bold)
            return style.italic ? "AveriaSerifGWF-BoldItalic.ttf" : "AveriaSerifGWF-Bold.ttf";
        return style.italic ? "AveriaSerifGWF-Italic.ttf" : "AveriaSerifGWF-Regular.ttf";
    }
    if (style.bold)
        return style.italic ? "Cabin-BoldItalic.otf" : "Cabin-Bold.otf";
    return style.italic ? "Cabin-Italic.otf" : "Cabin-Regular.otf";
}

} // namespace

// Defined here so that the header needs no SDL_ttf types. `paintingPoints` is the size last set on
// the painting face, 0 before the first.
struct Font::Faces {
    Face measuring;
    Face painting;
    int paintingPoints = 0;
};

Font& Font::of(const TextStyle& style)
{
    static std::map<std::string, Font> fonts;
    const std::string file = fileOf(style);
    // References into a map stay valid as it grows. If opening throws, nothing is inserted, and
    // the next call tries again.
    return fonts.try_emplace(file, programFolder() + "fonts/" + file).first->second;
}

Font::Font(const std::string& path)
    : faces_(new Faces{openFace(path, TTF_HINTING_NONE), openFace(path, TTF_HINTING_LIGHT_SUBPIXEL)}),
      lineHeight_(double(TTF_FontHeight(faces_->measuring.get())) / measuringSize),
      ascent_(double(TTF_FontAscent(faces_->measuring.get())) / measuringSize)
{
}

// Has to stand where `Faces` is complete, since `unique_ptr` deletes it here.
Font::~Font() = default;

double Font::widthOf(std::string_view line)
{
    double width = 0;
    while (!line.empty()) {
        // Each space is a piece of its own: "ab  c" is measured as "ab", " ", " " and "c". Words
        // then share one entry wherever they occur.
        const std::size_t length = line.front() == ' ' ? 1 : std::min(line.find(' '), line.size());
        width += widthOfWord(line.substr(0, length));
        line.remove_prefix(length);
    }
    return width;
}

double Font::widthOfWord(std::string_view word)
{
    // Empties the whole cache at once, before the insertion, so the entry returned below is never
    // the one cleared.
    if (wordWidths_.size() > mostWordsRemembered)
        wordWidths_.clear();
    const auto [entry, isNew] = wordWidths_.try_emplace(std::string(word));
    // The key supplies the terminating zero that a `string_view` lacks. If measuring fails, the
    // width stays 0 and is remembered as such.
    if (int pixels = 0; isNew && TTF_SizeUTF8(faces_->measuring.get(), entry->first.c_str(), &pixels, nullptr) == 0)
        entry->second = double(pixels) / measuringSize;
    return entry->second;
}

void Font::paint(const std::string& line, double sizePixels, Pixels& target, Point corner)
{
    TTF_Font* const face = faces_->painting.get();
    const int points = std::max(pointsPerPixel, static_cast<int>(sizePixels * pointsPerPixel));
    if (std::exchange(faces_->paintingPoints, points) != points)
        TTF_SetFontSizeDPI(face, points, paintingDpi, paintingDpi);

    // A shaded surface holds one byte of coverage for each pixel.
    const Sdl<SDL_Surface> ink(TTF_RenderUTF8_Shaded(face, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!ink)
        return;
    const int left = static_cast<int>(std::lround(corner.x));
    // Rounds the baseline rather than the top, then goes up by the face's own ascent. With a
    // corner at 10 and 18 pixels of ascent the baseline is 28; a face ascent of 19 puts the top at
    // 9.
    const int top = static_cast<int>(std::lround(corner.y + ascent_ * sizePixels)) - TTF_FontAscent(face);
    // Both loops run in the ink's coordinates and are clipped to the target: with `top` at -3 they
    // start at row 3.
    for (int y = std::max(0, -top); y < std::min(ink->h, target.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(ink->pixels) + y * ink->pitch;
        for (int x = std::max(0, -left); x < std::min(ink->w, target.width - left); ++x) {
            Rgba& pixel = target.at(left + x, top + y);
            // Taking the larger coverage keeps overlapping lines from erasing each other. Equal
            // channels are white with alpha already multiplied in.
            const std::uint8_t white = std::max(pixel.a, row[x]);
            pixel = {white, white, white, white};
        }
    }
}

} // namespace platform
