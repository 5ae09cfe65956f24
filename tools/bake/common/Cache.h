#pragma once

#include "common/Files.h"

#include <functional>
#include <map>
#include <set>

namespace bake {

/// Keeps baked files under a hash of all that went into them: the running program, a recipe, and the source files that
/// the recipe turned out to read. Any number of threads, builds and checkouts may share one cache.
class Cache {
public:
    using Files = std::map<std::string, std::string>; ///< Contents by name.

    struct Product {
        Files files;
        std::set<fs::path> sources;
    };

    /// Sources are remembered relative to `sourceRoot`, so that checkouts in different places agree.
    Cache(fs::path folder, fs::path sourceRoot);

    /// The files of this recipe, calling `make` only if the cache does not hold them.
    Files fetch(std::string_view recipe, const std::function<Product()>& make) const;

private:
    fs::path entryFor(const std::string& recipeHash, const std::string& sourceList) const;

    fs::path folder_;
    fs::path sourceRoot_;
    std::string programHash_;
};

} // namespace bake
