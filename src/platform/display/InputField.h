#pragma once

#include "platform/display/SelectableField.h"

namespace platform {

/// One line that the player edits while it has the stage's focus.
class InputField : public SelectableField {
public:
    InputField(double boxWidth, double boxHeight, TextStyle style = {});

    /// ASCII characters that cannot be typed into it.
    std::string refusedCharacters;

    void moveCaretToEnd() { moveCaret({0, text().size()}); }

    /// What the stage passes on from the keyboard.
    void type(std::string_view utf8);
    void pressKey(int code);

protected:
    void paint(Renderer& renderer, const DrawState& state) override;

private:
    std::size_t caret() const;
    void replace(std::size_t from, std::size_t to, std::string_view with);
};

} // namespace platform
