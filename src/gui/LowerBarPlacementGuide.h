#pragma once

#include "platform/Geometry.h"

/// Where the eight socket wells are painted on the footer, which the war room and the battle share.
namespace LowerBarPlacementGuide {

inline constexpr double socketRadius = 60;

/// The centre of a socket, counted from 0, on the height-fit layers.
constexpr platform::Point marker(int socket)
{
    return {96.0 + 152 * socket, 1292};
}

} // namespace LowerBarPlacementGuide
