#pragma once

#include "gui/Messages.h"

/// What the pieces of a map page say to each other.
namespace msg {

/// Asks the page's node of that level to select itself.
PL_MESSAGE(SelectLevelNode, void(std::string_view levelID));
PL_MESSAGE(DeselectMapNode, void());
PL_MESSAGE(LevelNodeSelected, void(std::string_view levelID, std::string_view mapID));

} // namespace msg
