#pragma once

#include "common/Files.h"

namespace bake {

struct BuildOptions {
    fs::path artRoot;
    fs::path cache;
    fs::path out;                 ///< For the atlases that lie beside the program.
    fs::path builtIn;             ///< For those compiled into it, and the texture list. By default inside `out`.
    std::vector<std::string> ids; ///< Patterns; none means all, and only then is the texture list written.
};

struct BuildCounts {
    std::size_t atlases = 0;
    std::size_t baked = 0; ///< The others came from the cache.
};

BuildCounts buildAtlases(const BuildOptions& options);

} // namespace bake
