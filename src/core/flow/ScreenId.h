#pragma once

#include "playloom/core/plName.h"

/// The class names of the screens. The classes lie in gui/screens, a layer above the flow, which makes them by name.
namespace screenId {
inline constexpr plName Splash = "Splash";
inline constexpr plName AppLoad = "AppLoad";
inline constexpr plName ProfileSelect = "ProfileSelect";
inline constexpr plName MapRoom = "MapRoom";
inline constexpr plName WarRoom = "WarRoom";
inline constexpr plName PlayLoader = "PlayLoader";
inline constexpr plName Play = "Play";
inline constexpr plName Victory = "Victory";
inline constexpr plName Loss = "Loss";
inline constexpr plName Retreat = "Retreat";

/// Each of them, so that the catalogue of classes made by name holds every screen.
inline constexpr plName all[] = {Splash,     AppLoad, ProfileSelect, MapRoom, WarRoom,
                                 PlayLoader, Play,    Victory,       Loss,    Retreat};
} // namespace screenId
