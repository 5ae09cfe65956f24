#pragma once

#include "art/Atlas.h"
#include "art/Image.h"

namespace bake {

struct SheetOptions {
    double scale = 1;
    int every = 1;
    int width = 1800;
    std::string paper = "#d9c8a4";
    std::vector<std::string> only; ///< Patterns for frame names.
};

struct ContactSheet {
    Image image;
    std::vector<std::string> notes; ///< What looks like a mistake in the sources.
};

/// Lays out the frames of some atlases for judging: each animation as a strip on its ground line, anchors marked.
ContactSheet makeContactSheet(const std::vector<Atlas>& atlases, const fs::path& artRoot, const SheetOptions& options);

} // namespace bake
