/*
 * Tags its element as collectable and settles the pickup.
 */
#include "game/gobs/Collectable.h"

#include "game/level/LevelElement.h"

PL_DEFINE_CLASS(Collectable);

void Collectable::onCreate()
{
    listen();
    element().tag().add(tags::collectable);
}

void Collectable::collected()
{
    LevelElement& pile = element();
    // A pile no longer alive is skipped, so it cannot pay twice.
    if (!pile.alive())
        return;
    if (pile.enemy().loot > 0)
        shout(msg::GiveTreasure, pile.enemy().totalLoot(), pile.x, pile.y());
    tell(msg::onCollected);
    tell(msg::_onKill);
    pile.delayRelease();
}
