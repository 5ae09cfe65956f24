#include "platform/display/InputField.h"

#include "platform/display/Font.h"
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
    : TextField(boxWidth, boxHeight, {}, onOneLine(std::move(style)))
{
}

void InputField::type(std::string_view utf8)
{
    std::string accepted(utf8);
    std::erase_if(accepted,
                  [&](char c) { return c == '\n' || c == '\r' || refusedCharacters.find(c) != accepted.npos; });
    replace(caret(), caret(), accepted);
}

void InputField::pressKey(int code)
{
    switch (code) {
    case key::backspace:
        return replace(utf8::previous(text(), caret()), caret(), {});
    case key::del:
        return replace(caret(), utf8::next(text(), caret()), {});
    case key::left:
        caret_ = utf8::previous(text(), caret());
        return;
    case key::right:
        caret_ = utf8::next(text(), caret());
        return;
    case key::home:
        caret_ = 0;
        return;
    case key::end:
        return moveCaretToEnd();
    }
}

std::size_t InputField::caret() const
{
    return std::min(caret_, text().size());
}

void InputField::replace(std::size_t from, std::size_t to, std::string_view with)
{
    setText(std::string(text()).replace(from, to - from, with));
    caret_ = from + with.size();
}

void InputField::paint(Renderer& renderer, const DrawState& state)
{
    TextField::paint(renderer, state);
    const Point corner = lineOrigin(0);
    const double before = Font::of(style()).widthOf(std::string_view(text()).substr(0, caret())) * layout().fontSize;
    renderer.fillRect({corner.x + before, corner.y, 1, layout().lineHeight}, state, style().color);
}

} // namespace platform
