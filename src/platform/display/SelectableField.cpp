/*
 * Lets the mouse select text between two places, the anchor where the button went down and the
 * head that follows the drag. placeAt turns a pointer position into a place, and selectionIn cuts
 * the selection down to one line for both selectedText and paint, so the copied text and the
 * highlight agree. The head may lie before the anchor.
 */
#include "platform/display/SelectableField.h"

#include "platform/Host.h"
#include "platform/display/Font.h"
#include "platform/display/Renderer.h"
#include "platform/display/Utf8.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double highlightAlpha = 0.35;
}

SelectableField::SelectableField(double boxWidth, double boxHeight, TextStyle style)
    : TextField(boxWidth, boxHeight, {}, std::move(style))
{
    mouseHooks_[0] = listen(PointerEventType::mouseDown, [this](const PointerEvent& event) {
        // Sets both places, which drops any earlier selection before a drag begins.
        moveCaret(placeAt(event));
        Host::current().stage().setSelectionOwner(this);
    });
    mouseHooks_[1] = listen(PointerEventType::mouseMove, [this](const PointerEvent& event) {
        if (event.buttonDown)
            head_ = placeAt(event);
    });
}

std::string SelectableField::selectedText() const
{
    const auto [first, last] = std::minmax(anchor_.line, head_.line);
    std::string selected;
    // The second condition ends the loop when the layout has fewer lines than the places refer to.
    for (std::size_t line = first; line <= last && line < layout().lines.size(); ++line) {
        const auto [from, to] = selectionIn(line);
        selected.append(line > first ? "\n" : "").append(layout().lines[line].text, from, to - from);
    }
    return selected;
}

std::pair<std::size_t, std::size_t> SelectableField::selectionIn(std::size_t line) const
{
    const Place start{line, 0};
    const Place end{line, layout().lines[line].text.size()};
    return std::minmax({std::clamp(anchor_, start, end).offset, std::clamp(head_, start, end).offset});
}

double SelectableField::widthUpTo(Place place) const
{
    const std::string_view line = layout().lines[place.line].text;
    return Font::of(style()).widthOf(line.substr(0, place.offset)) * layout().fontSize;
}

SelectableField::Place SelectableField::placeAt(const PointerEvent& event) const
{
    const Point point = globalToLocal({event.stageX, event.stageY});
    std::size_t row = 0;
    // A point above the text falls to the first visible row, and one below it to the last.
    while (row + 1 < visibleLines().size() && lineOrigin(row + 1).y <= point.y)
        ++row;

    const std::string_view line = visibleLines()[row].text;
    Place place{firstVisibleLine() + row, 0};
    while (place.offset < line.size()) {
        const Place next{place.line, utf8::next(line, place.offset)};
        // The middle of a character decides: for one from 10 to 18, a point left of 14 gives the
        // place before it, any other goes on to the next.
        if (lineOrigin(row).x + (widthUpTo(place) + widthUpTo(next)) / 2 > point.x)
            break;
        place = next;
    }
    return place;
}

void SelectableField::paint(Renderer& renderer, const DrawState& state)
{
    TextField::paint(renderer, state);
    DrawState highlight = state;
    // Multiplying lets the highlight fade with the field: at alpha 0.5 it is 0.175.
    highlight.alpha *= highlightAlpha;
    for (std::size_t row = 0; row < visibleLines().size(); ++row) {
        const std::size_t line = firstVisibleLine() + row;
        if (const auto [from, to] = selectionIn(line); from < to) {
            const Point corner = lineOrigin(row);
            const double left = widthUpTo({line, from});
            renderer.fillRect({corner.x + left, corner.y, widthUpTo({line, to}) - left, layout().lineHeight}, highlight,
                              style().color);
        }
    }
}

} // namespace platform
