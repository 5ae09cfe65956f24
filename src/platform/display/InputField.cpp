/*
 * Adds typing, editing keys and a caret to a selectable field held to one line. Typing and
 * deleting both go through `replace`, which rewrites the text and then places the caret; the other
 * keys only move it. Offsets count bytes of UTF-8.
 */
#include "platform/display/InputField.h"

#include "platform/display/Renderer.h"
#include "platform/display/Utf8.h"

#include <algorithm>

namespace platform {

namespace {

TextStyle onOneLine(TextStyle style)
{
    style.wordWrap = false;
    return style;
}

} // namespace

InputField::InputField(double boxWidth, double boxHeight, TextStyle style)
    : SelectableField(boxWidth, boxHeight, onOneLine(std::move(style)))
{
}

void InputField::type(std::string_view utf8)
{
    std::string accepted(utf8);
    std::erase_if(accepted, [&](char c) {
        // The cast matters where `char` is signed: bytes of multibyte characters would be negative
        // and count as control characters.
        return static_cast<unsigned char>(c) < ' ' || refusedCharacters.find(c) != accepted.npos;
    });
    const auto [from, to] = selectionIn(0);
    replace(from, to, accepted);
}

void InputField::pressKey(int code)
{
    const auto [from, to] = selectionIn(0);
    switch (code) {
    case key::backspace:
        // Without a selection the range is widened by one whole character, not one byte.
        return replace(from < to ? from : utf8::previous(text(), from), to, {});
    case key::del:
        return replace(from, from < to ? to : utf8::next(text(), to), {});
    case key::left:
        return moveCaret({0, utf8::previous(text(), caret())});
    case key::right:
        return moveCaret({0, utf8::next(text(), caret())});
    case key::home:
        return moveCaret({});
    case key::end:
        return moveCaretToEnd();
    }
}

std::size_t InputField::caret() const
{
    return std::min(head().offset, text().size());
}

void InputField::replace(std::size_t from, std::size_t to, std::string_view with)
{
    // `std::string::replace` throws if the start lies beyond the end. Replacing 1 to 3 of "abcd"
    // with "X" gives "aXd" and the caret at 2.
    from = std::min(from, text().size());
    setText(std::string(text()).replace(from, to - from, with));
    moveCaret({0, from + with.size()});
}

void InputField::paint(Renderer& renderer, const DrawState& state)
{
    SelectableField::paint(renderer, state);
    const Point corner = lineOrigin(0);
    renderer.fillRect({corner.x + widthUpTo({0, caret()}), corner.y, 1, layout().lineHeight}, state, style().color);
}

} // namespace platform
