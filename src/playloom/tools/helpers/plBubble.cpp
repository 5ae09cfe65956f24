/*
 * Draws a line of text on a rounded box whose size follows the measured label, and adds triangular
 * pointers to the same shape on request.
 */
#include "playloom/tools/helpers/plBubble.h"

#include "platform/display/TextField.h"

namespace {

constexpr platform::Fill paper{.color = 0xFFFFFF, .alpha = 0.8};
constexpr double sideMarginShare = 0.05;
constexpr double cornerSize = 5;
constexpr double pointerHalfWidth = 6;
constexpr double pointerLength = 4.5;

} // namespace

plBubble::plBubble(std::string text, double fontSize)
{
    auto& label = createChild<platform::TextField>(std::move(text), platform::TextStyle{.fontSize = fontSize});
    // The margin grows with the text: a label 100 wide sits at x 5 in a box 110 wide.
    label.x = label.width() * sideMarginShare;
    addRoundedRect({0, 0, label.width() + 2 * label.x, label.height()}, cornerSize, paper);
    setDropShadow(platform::DropShadow{.offset = {0, 1}, .blur = 2});
}

void plBubble::addPointerBelow(double fraction)
{
    const platform::Rect box = localBounds();
    const double tip = fraction * box.width;
    addTriangle({tip - pointerHalfWidth, box.height}, {tip, box.height + pointerLength},
                {tip + pointerHalfWidth, box.height - pointerLength}, paper);
}

void plBubble::addPointerAbove(double fraction)
{
    const double tip = fraction * localBounds().width;
    // The box's top edge is at y 0, so a negative y puts the tip outside it.
    addTriangle({tip - pointerHalfWidth, 0}, {tip, -pointerLength}, {tip + pointerHalfWidth, 0}, paper);
}
