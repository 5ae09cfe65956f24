/*
 * Switches enemies of wood and stone from their intact to their damaged look, and lets buildings
 * leave a ruin and release troops.
 */
#include "game/enemies/Construction.h"

#include "game/gobs/Timeline.h"

PL_DEFINE_CLASS(Construction);
PL_DEFINE_CLASS(Structure);

void Construction::showIntact(bool loop)
{
    if (!$("damaged"))
        actor().play("idle", loop);
}

void Construction::onTakeDamage()
{
    if (isBattered(*this))
        $activate("damaged");
}

void Construction::onPreCreate()
{
    Super::onPreCreate();
    // A group of its own lets the damage show while another state runs.
    $group("damaged", "damage_group");
}

void Structure::collapse(plName sound, double fps)
{
    playSound(sound);
    fall("destroyed", fps, layer::structure);
}

void Structure::onCloseRange()
{
    timeline().spawn();
}
