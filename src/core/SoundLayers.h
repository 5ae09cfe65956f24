#pragma once

#include "playloom/core/plName.h"

/// The game's volume groups. The music setting mutes the first, the sound-effects setting the other two.
namespace soundLayer {
inline constexpr plName music = "music";
inline constexpr plName ui = "ui";
inline constexpr plName enemies = "enemies";
} // namespace soundLayer
