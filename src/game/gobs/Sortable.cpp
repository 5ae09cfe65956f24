/*
 * Tags its element as sortable, which puts it in DepthOrder's roster.
 */
#include "game/gobs/Sortable.h"

#include "game/level/LevelElement.h"

PL_DEFINE_CLASS(Sortable);

void Sortable::onCreate()
{
    element().tag().add(tags::sortable);
}
