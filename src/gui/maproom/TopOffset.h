#pragma once

#include "core/ui/Control.h"

/// The map room lies on the width-fit layers, whose top a wide screen cuts off. Everything in it is moved down by
/// `Flow::SCREEN_TOP_OFFSET_Y` to stay in view.
namespace topOffset {

/// Works the offset out from the window's present shape.
void measure();

/// Moves what has been placed down by the offset, and follows it when the window is resized.
void apply(lmSceneNode& node);
const Control& apply(const Control& pane);

} // namespace topOffset
