#pragma once

#include "platform/display/TextField.h"

namespace platform {

/// One line that the player edits while it has the stage's focus.
class InputField : public TextField {
public:
    InputField(double boxWidth, double boxHeight, TextStyle style = {});

    /// ASCII characters that cannot be typed into it.
    std::string refusedCharacters;

    void moveCaretToEnd() { caret_ = text().size(); }

    /// What the stage passes on from the keyboard.
    void type(std::string_view utf8);
    void pressKey(int code);

protected:
    void paint(Renderer& renderer, const DrawState& state) override;

private:
    std::size_t caret() const;
    void replace(std::size_t from, std::size_t to, std::string_view with);

    std::size_t caret_ = 0;
};

} // namespace platform
