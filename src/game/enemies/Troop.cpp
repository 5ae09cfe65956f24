/*
 * Sets a walker's speed and facing together; zero velocity faces the fortress.
 */
#include "game/enemies/Troop.h"

PL_DEFINE_CLASS(Troop);

void Troop::walk(double velocity)
{
    actor().play("walk");
    velX = velocity;
    if (velocity < 0)
        faceBack();
    else
        faceFortress();
}

void Troop::halt()
{
    velX = 0;
    faceFortress();
}
