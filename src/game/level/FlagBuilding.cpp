/*
 * Assembles a building from three sprites on the structure layer: the building itself, an enemy
 * flag and a player flag. build has to run before the flags are used, because enemyFlag and
 * playerFlag dereference the nodes that addFlag makes under those names.
 */
#include "game/level/FlagBuilding.h"

#include "core/Scene.h"
#include "core/profile/Profile.h"

PL_DEFINE_CLASS(FlagBuilding);

namespace {

struct Look {
    std::string_view atlas;
    Point offset;
};

constexpr Look woodLook{"flagBuilding_wood", {-416, -546}};
constexpr Look stoneLook{"flagBuilding_stone", {-424, -536}};
constexpr std::string_view enemyFlagAtlas = "flagBuilding_enemyFlag";
constexpr std::string_view playerFlagAtlas = "flagBuilding_playerFlag";

} // namespace

void FlagBuilding::listAtlases(plAtlasList& atlases)
{
    atlases.insert(atlases.end(), {stoneLook.atlas, woodLook.atlas, playerFlagAtlas, enemyFlagAtlas});
}

void FlagBuilding::onSorted()
{
    // The flags are raised after the base call, and the player's last, so that it ends up in front
    // of the enemy's.
    Super::onSorted();
    enemyFlag().bringToFront();
    playerFlag().bringToFront();
}

bool FlagBuilding::levelIsEven()
{
    // An id of "12" leaves 0 and counts as even, "7" leaves 1 and does not.
    return pl::toWhole(pl::toNumber(Profile::current()->currentLevelID())) % 2 == 0;
}

void FlagBuilding::build(Material material)
{
    const Look& look = material == Material::wood ? woodLook : stoneLook;
    setOffset(look.offset);
    createActor(layer::structure).addAnimationUsingTexturesFromLibraryAtlas(look.atlas, "idle");
    actor().smooth().play("idle");
    addFlag("enemyFlag", enemyFlagAtlas, "tearDown");
    addFlag("playerFlag", playerFlagAtlas, "unravel");
}

void FlagBuilding::addFlag(plName id, std::string_view atlas, std::string_view change)
{
    auto& flag = scene().createGpuAnimatedSpriteNode(id).attach(layer::structure);
    flag.addAnimationUsingTexturesFromLibraryAtlas(atlas, "idle");
    flag.addAnimationUsingTexturesFromLibraryAtlas(atlas, change);
    flag.smooth().play("idle");
}
