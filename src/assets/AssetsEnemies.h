#pragma once

#include "assets/RequireBuiltIn.h"

/// What the battlefield's creatures have built in. None of it needs registering.
namespace AssetsEnemies {

inline void link() {}

/// How the fortress rocks on the walking drake, as a motion-path node reads it.
inline plXml castleRock()
{
    return requireBuiltInXml("castleRock.xml");
}

} // namespace AssetsEnemies
