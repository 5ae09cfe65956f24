/*
 * Turns text into measured lines in two stages: it splits the text into paragraphs once, then
 * wraps them greedily at a given font size. With auto scaling the second stage is repeated at ever
 * smaller sizes until the result fits or the lower limit is reached.
 */
#include "platform/display/TextLayout.h"

#include "platform/display/Font.h"
#include "platform/display/Utf8.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

constexpr double smallestFontSize = 4;
constexpr std::string_view tabAsBlanks = "    ";

std::vector<std::string> paragraphsOf(std::string_view text)
{
    std::vector<std::string> paragraphs(1);
    char previous = 0;
    for (const char c : text) {
        // A carriage return starts the paragraph and a line feed right after it is dropped, so the
        // pair counts as one break.
        if (c == '\r' || (c == '\n' && previous != '\r'))
            paragraphs.emplace_back();
        else if (c == '\t')
            paragraphs.back() += tabAsBlanks;
        else if (c != '\n')
            paragraphs.back() += c;
        previous = c;
    }
    // One closing break adds no empty line: "a\n" gives one paragraph, "a\n\n" gives two.
    if (paragraphs.size() > 1 && paragraphs.back().empty())
        paragraphs.pop_back();
    return paragraphs;
}

/// Lays paragraphs out at one font size.
class LineBreaker {
public:
    LineBreaker(Font& font, double fontSize, double maxWidth)
        : font_(font), maxWidth_(maxWidth), layout_{.fontSize = fontSize, .lineHeight = font.lineHeight() * fontSize}
    {
    }

    // Moves the result out, so a breaker serves for one run only.
    TextLayout layOut(const std::vector<std::string>& paragraphs) &&
    {
        for (std::string_view rest : paragraphs) {
            // The body runs at least once, so an empty paragraph still takes up a line.
            do {
                const std::string_view line = rest.substr(0, lineLength(rest));
                layout_.lines.push_back({std::string(line), widthOf(line)});
                // Drops the blanks at the break, so that the next line starts with a word.
                rest.remove_prefix(std::min(rest.find_first_not_of(' ', line.size()), rest.size()));
            } while (!rest.empty());
        }
        return std::move(layout_);
    }

private:
    double widthOf(std::string_view text) { return font_.widthOf(text) * layout_.fontSize; }

    /// How much of `text` goes on one line; at least one character.
    std::size_t lineLength(std::string_view text)
    {
        std::size_t length = 0;
        for (double width = 0; length < text.size();) {
            // Takes a word together with the blanks before it: "ab cd" is measured as "ab", then "
            // cd".
            const std::size_t wordEnd = std::min(text.find(' ', text.find_first_not_of(' ', length)), text.size());
            width += widthOf(text.substr(length, wordEnd - length));
            if (width > maxWidth_)
                return length > 0 ? length : brokenWordLength(text.substr(0, wordEnd));
            length = wordEnd;
        }
        return length;
    }

    std::size_t brokenWordLength(std::string_view word)
    {
        layout_.breaksAWord = true;
        // The first character is taken even if it is too wide; with a length of 0 the loop in
        // layOut() would never end.
        std::size_t length = utf8::next(word, 0);
        while (length < word.size() && widthOf(word.substr(0, utf8::next(word, length))) <= maxWidth_)
            length = utf8::next(word, length);
        return length;
    }

    Font& font_;
    double maxWidth_;
    TextLayout layout_;
};

} // namespace

TextLayout TextLayout::of(std::string_view text, const TextStyle& style, double boxWidth, double boxHeight)
{
    Font& font = Font::of(style);
    const auto paragraphs = paragraphsOf(text);
    const double maxWidth = style.wordWrap ? boxWidth : std::numeric_limits<double>::infinity();
    for (double size = style.fontSize;; --size) {
        TextLayout layout = LineBreaker(font, size, maxWidth).layOut(paragraphs);
        // A broken word counts as not fitting, so auto scaling tries smaller letters first.
        const bool fits = !layout.breaksAWord && layout.width() <= boxWidth && layout.height() <= boxHeight;
        // From 11 the sizes run down to 4, and the last layout is returned even if it does not
        // fit. A size of 4.5 is still followed by 3.5.
        if (fits || !style.autoScale || !(size > smallestFontSize))
            return layout;
    }
}

double TextLayout::width() const
{
    return lines.empty() ? 0 : std::ranges::max_element(lines, {}, &Line::width)->width;
}

} // namespace platform
