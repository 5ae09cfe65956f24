#pragma once

#include "gui/Messages.h"

/// What the pieces of the battle's HUD say to each other.
namespace msg {

PL_MESSAGE(HidePauseMenu, void());
PL_MESSAGE(ShowCoin, void());
PL_MESSAGE(HideCoin, void());
PL_MESSAGE(AlertPlayer, void(std::string_view words));

// From a tab that announces news, when it has none left.
PL_MESSAGE(HideBeastiaryPop, void());
PL_MESSAGE(HideTipPop, void());

// From its card, when the player has read it.
PL_MESSAGE(ShowNextBeastPop, void());
PL_MESSAGE(ShowNextTipPop, void());

} // namespace msg
