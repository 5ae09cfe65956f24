#pragma once

#include "core/data/SquadData.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

#include <string>

/// Where a squad's pictures lie: its own, or the stand-in when those are not loaded.
struct SquadIcon {
    std::string_view atlas;
    std::string_view stem;

    static SquadIcon of(const SquadData& squad)
    {
        const SquadIcon own{squad.atlas(), squad.icon()};
        return lmGpuTextureLibrary::hasFrame(own.atlas, own.frame("_on")) ? own : SquadIcon{"squadMissing", "missing"};
    }

    /// The suffix is "_on", "_off" or "_overlit".
    std::string frame(std::string_view suffix) const { return std::string(stem).append(suffix); }
};
