#pragma once

#include <array>
#include <string>
#include <string_view>

/// How the player's best attempt at a level compares with one of its goals.
struct LevelResult {
    std::string_view caption;
    /// "14/50".
    std::string bestAndGoal;
    /// A frame of the atlas "symbols".
    std::string_view medal;
    bool medalWon = false;
};

/// Kills, loot and time, of the current profile.
std::array<LevelResult, 3> levelResults(std::string_view mapId, std::string_view levelId);
