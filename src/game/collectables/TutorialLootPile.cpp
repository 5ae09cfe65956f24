/*
 * Sets up a pile worth 2 loot with a pick-up radius of 35, and stops the fortress as the last
 * step.
 */
#include "game/collectables/TutorialLootPile.h"

#include "core/Scene.h"
#include "game/gobs/Collectable.h"

PL_DEFINE_CLASS(TutorialLootPile);

namespace {
constexpr double pickUpRadius = 35;
constexpr double loot = 2;
constexpr Point offset{-104, -180};
} // namespace

void TutorialLootPile::onCreate()
{
    collectable().radius = pickUpRadius;
    // The amount is kept by the enemy component, although the pile counts neither as an enemy nor
    // as a kill.
    enemy().loot = loot;
    enemy().addToKillCount = false;
    enemy().setIsEnemy(false);
    setOffset(offset);
    createActor(layer::collectables).addAnimationUsingTexturesFromLibraryAtlas(atlas, "idle");
    actor().play("idle");
    stopCreature();
}
