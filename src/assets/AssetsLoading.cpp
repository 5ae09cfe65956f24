/*
 * Registers two atlases from files compiled into the program and loads each straight after, so
 * that neither waits for a data file.
 */
#include "assets/AssetsLoading.h"

#include "assets/RequireBuiltIn.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

void AssetsLoading::link()
{
    constexpr double pixelsPerUnit = 0.5;
    constexpr bool smoothed = true;
    for (const std::string id : {"loadload", "KelvornLogo"}) {
        // Each id names a pair of files: "loadload" stands for "textures/loadload.png" and
        // "textures/loadload.xml".
        const auto file = [&](const char* extension) {
            return std::string(requireBuiltIn("textures/" + id + extension));
        };
        lmGpuTextureLibrary::addEmbededTextureAtlas(platform::Bitmap::fromBytes(file(".png")), file(".xml"), id,
                                                    pixelsPerUnit, smoothed);
        lmGpuTextureLibrary::loadTexture(id);
    }
}
