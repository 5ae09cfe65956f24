#pragma once

#include "platform/display/TextField.h"

#include <array>

namespace platform {

/// A text field in which dragging the mouse selects text, for the stage to offer to the clipboard.
class SelectableField : public TextField {
public:
    SelectableField(double boxWidth, double boxHeight, TextStyle style = {});

    /// The selected part of each line as it is shown, with line breaks between them.
    std::string selectedText() const;

protected:
    /// A place between two characters of the laid-out text.
    struct Place {
        std::size_t line = 0;
        std::size_t offset = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the comparison that the compiler writes.
        auto operator<=>(const Place&) const = default;
    };

    /// From and to, in bytes, of what is selected in a line.
    std::pair<std::size_t, std::size_t> selectionIn(std::size_t line) const;

    /// Where the selection was dragged to. With nothing selected it is the caret.
    Place head() const { return head_; }
    void moveCaret(Place place) { anchor_ = head_ = place; }

    /// The width of the first bytes of a line.
    double widthUpTo(Place place) const;

    void paint(Renderer& renderer, const DrawState& state) override;

private:
    Place placeAt(const PointerEvent& event) const;

    Place anchor_;
    Place head_;
    std::array<Subscription, 2> mouseHooks_;
};

} // namespace platform
