/*
 * Looks up the owning element once, so that `element()` needs no cast.
 */
#include "game/gobs/LevelComponent.h"

#include "game/level/LevelElement.h"

PL_DEFINE_CLASS(LevelComponent);

void LevelComponent::onPreCreate()
{
    element_ = creator()->as<LevelElement>();
}
