#pragma once

#include "monkey/Hands.h"

namespace monkey {

/// Tries to get to a map that takes input, by nothing but what a player can do. Answers whether it did.
bool findWayHome(drive::Driver& game, Hands& hands, Dice& dice);

/// What tells one state of the interface from another: the screen, what holds it, and the kinds of control on it.
std::string describeState(drive::Driver& game);

} // namespace monkey
