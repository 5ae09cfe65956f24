#pragma once

#include "playloom/core/plName.h"

#include <algorithm>
#include <string_view>

inline constexpr std::string_view anySquad = "*";
inline constexpr std::string_view closedSocket = "lock";

/// What a socket can be made for, and how the war room shows it. The frames lie in "warRoomPieces".
struct Category {
    std::string_view id;
    /// Only the categories that squads belong to have one.
    std::string_view title;
    /// In an empty socket, and beside the title.
    plName gateFrame;
    /// In a fortress's list of positions.
    plName positionFrame;

    /// A blank one for an id that is not known.
    static Category of(std::string_view id);
};

inline constexpr Category categories[] = {
    {"soldier", "Soldier", "socket_squad_overlay_soldier", "icon_castle_description_infantry"},
    {"siege", "Siege", "socket_squad_overlay_siege", "icon_castle_description_siegeng"},
    {"magic", "Magic", "socket_squad_overlay_magic", "icon_castle_description_magic"},
    {"research", "Research", "socket_squad_overlay_research", "icon_castle_description_research"},
    {.id = "loot", .gateFrame = "socket_squad_overlay_loot", .positionFrame = "icon_castle_description_loot"},
    {.id = anySquad, .positionFrame = "icon_castle_description_empty"},
    {.id = closedSocket, .gateFrame = "socket_squad_overlay_locked"},
};

inline Category Category::of(std::string_view id)
{
    const auto found = std::ranges::find(categories, id, &Category::id);
    return found != std::end(categories) ? *found : Category();
}
