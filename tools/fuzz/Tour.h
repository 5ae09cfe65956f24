#pragma once

#include "drive/Driver.h"
#include "drive/Veteran.h"

/// What a file does is seen only when the game uses it, so these take the real game past its readers. With a bad file
/// they may not get far, and faults are what such a file should cause: only a crash or a hang counts.
namespace fuzz {

/// Has won the whole campaign. The first call must come while no game runs.
const drive::Veteran& veteran();

/// Starts the game and chooses the veteran's slot. Answers whether a profile is chosen then.
bool chooseProfile(drive::Driver& game);

/// Starts the chosen level and fights it for a while.
void fight(drive::Driver& game, int seconds);

/// Chooses the profile and visits every screen, pressing some of what it finds there.
void tour(drive::Driver& game);

} // namespace fuzz
