#include "game/gobs/Sortable.h"

#include "game/level/LevelElement.h"

void Sortable::onCreate()
{
    element().tag().add(tags::sortable);
}
