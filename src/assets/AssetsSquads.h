#pragma once

/// What the squads have built in: nothing, since all their art is in the texture list.
namespace AssetsSquads {
inline void link() {}
} // namespace AssetsSquads
