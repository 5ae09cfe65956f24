#pragma once

#include "core/data/BeastData.h"
#include "gui/Messages.h"

namespace msg {

/// An icon of the bestiary was tapped.
PL_MESSAGE(SelectBeast, void(std::string_view enemyID, int iconX, const BeastData& beast));

} // namespace msg
