#pragma once

#include "game/Messages.h"

/// What the screens and their widgets say to each other.
namespace msg {

/// From a modal card queue: its first card has opened, or its last has closed.
PL_MESSAGE(PopPause, void());
PL_MESSAGE(PopResume, void());

// The pause menu.
PL_MESSAGE(RestartGame, void());
PL_MESSAGE(ExitGame, void());

// The navigation bar.
/// A help overlay has opened over the screen, or closed again.
PL_MESSAGE(HelpOpened, void());
PL_MESSAGE(HelpClosed, void());
PL_MESSAGE(LevelLocked, void());
PL_MESSAGE(LevelUnlocked, void());
/// Each socket of the war room answers whether it is usable and empty.
PL_MESSAGE(CheckWarroomNodes, bool());

/// The war room shows this fortress.
PL_MESSAGE(SetCastle, void(int castleID));

// Profile select.
PL_MESSAGE(ProfileSelectSoundPlay, void(plName sound, bool loop, plName soundLayer));

// The unlock cards.
PL_MESSAGE(ShowNextUnlockPop, void());
PL_MESSAGE(HideUnlockPop, void());

} // namespace msg

namespace key {

/// Which half of the war room is in front: "units" or "castle".
inline plGlobal<plName> warroomPane{"warroomPane"};

} // namespace key
