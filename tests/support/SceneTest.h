#pragma once

#include "lumaform/plSceneT.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

/// An `EngineTest` with both display lists running on a stage of 1024 by 768. It has no layers yet.
class SceneTest : public EngineTest {
public:
    /// Frames named with the prefix and a number from 0000, all of one size in design units.
    struct Strip {
        std::string prefix;
        int frames = 1;
        int width = 40;
        int height = 20;
    };

    /// Loads a white atlas, at scale 1 unless given. A strip of one frame bears the bare prefix as its name. The `x` of
    /// a frame's region is its number.
    static void loadAtlas(std::string_view id, const std::vector<Strip>& strips, bool smooth = true,
                          double pixelsPerUnit = 1)
    {
        std::string description = "<atlas>";
        for (const Strip& strip : strips)
            for (int frame = 0; frame < strip.frames; ++frame)
                description +=
                    fmt::format(R"(<frame name="{}" x="{}" y="0" width="{}" height="{}"/>)",
                                strip.frames > 1 ? fmt::format("{}{:04}", strip.prefix, frame) : strip.prefix, frame,
                                strip.width, strip.height);
        const platform::Bitmap white(platform::Pixels(256, 128, {255, 255, 255, 255}));
        lmGpuTextureLibrary::addEmbededTextureAtlas(white, description + "</atlas>", id, pixelsPerUnit, smooth);
        lmGpuTextureLibrary::loadTexture(id);
    }

protected:
    SceneTest()
    {
        app.start();
        host.advance(0);
        logged.clear();
    }
};
