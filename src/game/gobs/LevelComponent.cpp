#include "game/gobs/LevelComponent.h"

#include "game/level/LevelElement.h"

void LevelComponent::onPreCreate()
{
    element_ = creator()->as<LevelElement>();
}
