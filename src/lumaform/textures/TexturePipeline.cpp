/*
 * Turns the pipeline's and the texture list's XML into registrations with lmGpuTextureLibrary. For
 * each atlas it picks one file type and one size that suit the platform, looks up their suffixes,
 * extension and scale in the pipeline, and registers the joined path. Only then are the load and
 * the group entries made, both by the atlas id.
 */
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "playloom/debug/Log.h"

namespace {

/// The platform's first `kind` child ("file" or "size") that the atlas or its setting names too.
plXml firstAllowed(std::string_view kind, const plXml& platform, const plXml& atlas, const plXml& setting)
{
    // The platform's order decides, not the atlas's: with a platform listing atf then png and an
    // atlas listing png then atf, atf is chosen. The setting only widens the choice.
    for (const plXml& preferred : platform.children(kind))
        for (const plXml& rules : {atlas, setting})
            for (const plXml& allowed : rules.children(kind))
                if (allowed.text() == preferred.text())
                    return preferred;
    return {};
}

/// Answers whether the platform can read any of the atlas's files.
bool registerAtlas(const plXml& atlas, const plXml& setting, const plXml& pipeline, const plXml& platform)
{
    const plXml chosenFile = firstAllowed("file", platform, atlas, setting);
    const plXml chosenSize = firstAllowed("size", platform, atlas, setting);
    if (!chosenFile || !chosenSize)
        return false;

    const plXml file = pipeline.child("file", "type", chosenFile.text());
    const plXml size = pipeline.child("size", "type", chosenSize.text());
    // A path "hero" with the suffixes "-a" and "-b" becomes "hero-a-b"; the extension is passed
    // apart from it.
    const std::string stem = std::string(atlas.text("path")).append(file.text("suffix")).append(size.text("suffix"));
    lmGpuTextureLibrary::addTextureAtlasPath(stem, atlas.text("id"),
                                             {.directory = platform["path"].text(),
                                              .extension = file.text("extension"),
                                              .scale = size.number("scale"),
                                              .smooth = chosenSize.isTrue("smooth")});
    return true;
}

} // namespace

void lmGpuTextureLibrary::loadLibrary(const plXml& pipeline, const plXml& textureList, std::string_view platformId,
                                      bool loadAll)
{
    const plXml platform = pipeline.child("platform", "id", platformId);
    for (const plXml& atlas : textureList.children("atlas")) {
        const std::string_view id = atlas.text("id");
        if (!registerAtlas(atlas, textureList.child("setting", "id", atlas.text("setting")), pipeline, platform)) {
            // An atlas that cannot be used gets neither a load nor a group, and the rest of the
            // list still registers.
            pl::fault("atlas", id, "has no file type and size for platform", platformId);
            continue;
        }
        if (loadAll || atlas.isTrue("auto"))
            loadTexture(id);
        if (atlas.text("groups").empty())
            addTextureToGroup(id, {});
        for (const std::string_view group : pl::split(atlas.text("groups")))
            addTextureToGroup(id, plName::intern(group));
    }
}
