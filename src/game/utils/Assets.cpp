/*
 * Loads and unloads the textures of a class by walking the list that the class itself supplies.
 * Both directions build the list in the same way, so that they cover the same atlases.
 */
#include "game/utils/Assets.h"

#include "lumaform/textures/lmGpuTextureLibrary.h"

namespace {

plAtlasList atlasesOf(const plClass& type)
{
    plAtlasList atlases;
    type.listAtlases(atlases);
    return atlases;
}

} // namespace

void loadAssets(const plClass& type)
{
    // Repeated names are not filtered out, so an atlas listed twice is requested twice.
    for (const std::string_view atlas : atlasesOf(type))
        lmGpuTextureLibrary::loadTexture(atlas);
}

void unloadAssets(const plClass& type)
{
    for (const std::string_view atlas : atlasesOf(type))
        lmGpuTextureLibrary::unloadTexture(atlas);
}
