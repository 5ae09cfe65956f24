#pragma once

#include "core/profile/Profile.h"

/// A new player's first battle, whose tutorial teaches the two squads that every profile starts with.
namespace onboarding {

inline constexpr std::string_view mapId = "0";
inline constexpr std::string_view levelId = "1";

inline bool isCurrentLevel()
{
    Profile& profile = *Profile::current();
    return profile.currentMapID() == mapId && profile.currentLevelID() == levelId;
}

} // namespace onboarding
