#pragma once

#include "core/data/SquadData.h"

#include <optional>
#include <string_view>

namespace autoplay {

/// The kind of squad that a player likes best, and buys and fields whenever one is to be had.
enum class Taste {
    healing,
    shields,
    research,
    automatic,
    siege,
    magic,
    weapons,
};

/// The names by which a taste is asked for, in the order of the enum.
inline constexpr std::string_view tasteNames[] = {"healing", "shields", "research", "automatic",
                                                  "siege",   "magic",   "weapons"};

std::optional<Taste> tasteNamed(std::string_view name);

/// Whether the squad is one of those that the taste favours.
bool suits(Taste taste, const SquadData& squad);

/// What a squad that fires nothing at the goblins does for the player.
enum class Service {
    none,
    /// Mends the fortress at a tap.
    mends,
    /// Mends the fortress by itself.
    chants,
    /// Stops the goblins' missiles at a tap.
    shields,
    /// Stops the goblins' missiles by itself.
    shieldsByItself,
    /// Helps while it is switched on.
    studies,
};

Service serviceOf(const SquadData& squad);

} // namespace autoplay
