/*
 * Runs the loading as a chain, each stage started by a callback: the texture library and asset
 * links first, then the `AssetLoader`, then the `Background`. `onBackgroundSetup` ends it with
 * "loaded".
 */
#include "gui/screens/AppLoad.h"

#include "assets/AssetLoader.h"
#include "assets/AssetsEnemies.h"
#include "assets/AssetsLevels.h"
#include "assets/AssetsSquads.h"
#include "core/Background.h"
#include "playloom/pl.h"

PL_DEFINE_CLASS(AppLoad);

void AppLoad::onCreate()
{
    lmGpuTextureLibrary::loadLibrary(requireBuiltInXml("texturePipeline.xml"), requireBuiltInXml("textures.xml"),
                                     globals().isTrue(key::MOUSE) ? "android-debug" : "android");
    AssetsLevels::link();
    AssetsSquads::link();
    AssetsEnemies::link();
    // `onTextureCreationComplete` waits for this same name and ignores other reports.
    lmGpuTextureLibrary::reportOnComplete("initial_assets");
}

void AppLoad::onTextureCreationComplete(plName report)
{
    if (report == "initial_assets")
        pl::create<AssetLoader>();
}

void AppLoad::onLoadComplete()
{
    pl::create<Background>();
}
