#pragma once

#include "lumaform/textures/lmGpuTextureLibrary.h"

#include <string>
#include <string_view>

/// Where the icons of a squad or a fortress are drawn from. Their frames are named by a stem and a suffix.
struct IconArt {
    std::string_view atlas;
    std::string_view stem;

    /// The given art if it is loaded, else the stand-in for what is missing.
    static IconArt orMissing(std::string_view atlas, std::string_view stem)
    {
        const IconArt wanted{atlas, stem};
        return lmGpuTextureLibrary::hasFrame(atlas, wanted.on()) ? wanted : IconArt{"squadMissing", "missing"};
    }

    std::string on() const { return std::string(stem) + "_on"; }
    std::string off() const { return std::string(stem) + "_off"; }
    std::string overlit() const { return std::string(stem) + "_overlit"; }
};
