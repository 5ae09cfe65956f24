#pragma once

#include "platform/display/Shape.h"

/// A line of black text on a white, rounded box with a drop shadow, for the classic display list.
class plBubble : public platform::Shape {
public:
    plBubble(std::string text, double fontSize);

    /// A small pointer on the box's edge, at a fraction of its width.
    void addPointerBelow(double fraction = 0.5);
    void addPointerAbove(double fraction = 0.5);
};
