#pragma once

#include "game/level/Spawning.h"

#include <optional>
#include <string_view>
#include <vector>

/// The words that a level design may use for a trigger's type.
namespace triggerType {

inline constexpr std::string_view hint = "hintTrigger";
inline constexpr std::string_view tip = "tipsTrigger";
inline constexpr std::string_view tutorial = "tutorialTrigger";
inline constexpr std::string_view victory = "Victory_condition";

/// Every type that puts something on the field.
std::vector<std::string_view> spawning();

/// Nothing for a type that is not one of those.
std::optional<Spawnable> spawnableOf(std::string_view type);

} // namespace triggerType
