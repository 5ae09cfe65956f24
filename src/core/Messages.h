#pragma once

#include "playloom/plElement.h"

#include <string>
#include <string_view>

class Profile;
class SoundLibrary;

/// What the application services send or handle. Profiles and tutorials have catalogues of their own.
namespace msg {

// Screens and the curtain. A screen that is done sends `FlowAlert`; its successor is made on `LoadScreenReady`, says
// `ScreenLoaded` when it is built, and hears `LoadScreenDone` once the curtain has risen.
PL_MESSAGE(FlowAlert, void(plObject& screen, plName word));
PL_MESSAGE(LoadScreenReady, void());
PL_MESSAGE(ScreenLoaded, void());
PL_MESSAGE(LoadScreenDone, void());

// Between the curtain and the story slides, in the order in which they are sent.
PL_MESSAGE(ExtraneousAssetsLoaded, void());
PL_MESSAGE(ShowContinue, void());
PL_MESSAGE(ContinueRequest, void());
PL_MESSAGE(StoryTransitionOut, void());
PL_MESSAGE(StoryEnd, void());

// Start-up and the program's life.
PL_MESSAGE(SoundsLoaded, void());
PL_MESSAGE(LoadComplete, void());
PL_MESSAGE(MuteSettingsUpdated, void());
PL_MESSAGE(SuspendPauseGame, void());
PL_MESSAGE(AppResume, void());

// The landscape.
PL_MESSAGE(ChangeBackground, void(std::string_view backgroundID));
PL_MESSAGE(BackgroundSetup, void());
PL_MESSAGE(WarroomCreatureStopped, void());

// The profile makes and releases the objects of a battle. An empty id means the current one.
PL_MESSAGE(GetPlayer, void());
PL_MESSAGE(GetLevel, void(std::string_view mapID, std::string_view levelID));
PL_MESSAGE(GetGame, void());
PL_MESSAGE(StoreGameWinStats, void());
PL_MESSAGE(StoreGameLoseStats, void());
PL_MESSAGE(CleanUpLevel, void());
PL_MESSAGE(CleanUpGame, void());

// The course of a battle. Anyone may ask with `PauseGame`; the battle root then tells everyone with `PausePlay`.
PL_MESSAGE(StartPlay, void());
PL_MESSAGE(PauseGame, void());
PL_MESSAGE(ResumeGame, void());
PL_MESSAGE(PausePlay, void());
PL_MESSAGE(ResumePlay, void());
PL_MESSAGE(EndGame, void());
PL_MESSAGE(ChangeLevelSpeed, void(double unitsPerSecond));
PL_MESSAGE(StopRequest, void());
PL_MESSAGE(StopDerequest, void());

} // namespace msg

namespace key {

/// The height of the band of ground at the bottom of the design space.
inline plGlobal<double> GROUND{"GROUND"};
/// Design units per pixel on the width-fit layers.
inline plGlobal<double> INPUT_SCALE{"INPUT_SCALE"};
/// Design units per pixel on the height-fit layers.
inline plGlobal<double> INPUT_DRAG_SCALE{"INPUT_DRAG_SCALE"};
/// How fast the world scrolls past the fortress, in design units per second. Unset outside a battle.
inline plGlobal<double> LEVEL_SPEED{"LEVEL_SPEED"};

/// Exactly one of the two is set.
inline plGlobal<bool> TOUCH{"TOUCH"};
inline plGlobal<bool> MOUSE{"MOUSE"};

/// What the name of every store begins with.
inline plGlobal<std::string> savePath{"savePath"};
/// Unset while no profile is selected.
inline plGlobal<Profile*> profile{"profile"};
inline plGlobal<SoundLibrary*> soundLibrary{"soundLibrary"};

/// The curtain, a card or a tutorial holds the game, so losing the focus opens no pause menu.
inline plGlobal<bool> popPause{"popPause"};
inline plGlobal<bool> loadingScreen{"loadingScreen"};

inline plGlobal<bool> bottomlessHealth{"bottomlessHealth"};
inline plGlobal<bool> drawDebug{"drawDebug"};

} // namespace key
