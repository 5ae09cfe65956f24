#pragma once

#include "game/enemies/Odds.h"

/// How the walls and the doom wagons shoot: they come in three sizes each, and both wait as long between bursts.
namespace bursts {

inline constexpr Between waitMs{1250, 2250};

inline const Volleys small{{0.25, {100, 200, 300}}, {0.7, {200, 300}}, {200}};
inline const Volleys medium{{0.25, {100, 200, 300, 400, 500}}, {0.7, {100, 200, 300, 400}}, {100, 200}};
inline const Volleys large{
    {0.25, {100, 200, 300, 400, 500, 600, 700, 800}}, {0.7, {100, 200, 300, 400, 500, 600}}, {100, 200, 300, 400}};

} // namespace bursts
