#pragma once

#include "art/Motion.h"

#include <memory>

namespace bake {

/// The poses and motions that the atlases of one description can play.
struct Repertoire {
    Poses poses;
    std::map<std::string, Motion> motions;
    std::string summary;

    /// Prefers "`set`.`name`" to `name`; null if there is neither.
    const Motion* findMotion(const std::string& set, const std::string& name) const;
};

/// One picture of an atlas: a still, or one moment of an animation.
struct Frame {
    std::string name;
    std::shared_ptr<const Line> line; ///< Its `frame` or `anim` line.
    std::string piece;
    std::string motion;
    double time = 1; ///< The share of the animation that has passed.
    bool animated = false;
    bool loops = false;
};

/// An `atlas` of a description.
struct Atlas {
    Line line;
    fs::path description;
    std::shared_ptr<const Repertoire> repertoire;

    const std::string& id() const { return line.name(); }
    std::string stem() const { return line.option("path").value_or(id()); }
    std::string setting() const { return line.option("setting").value_or("standard"); }
    /// Whether it is compiled into the program and so has no row in the texture list.
    bool builtIn() const { return line.has("builtin"); }
    std::vector<Frame> frames() const;
};

std::vector<Atlas> readAtlases(const fs::path& description, const fs::path& artRoot);

/// The atlases under `artRoot` whose ids match one of the patterns, or all of them if there is none. A fault in a
/// description is passed over when every pattern is found in the others.
std::vector<Atlas> findAtlases(const fs::path& artRoot, const std::vector<std::string>& patterns);

/// Whether the name matches one of the shell patterns, or there is none.
bool matchesAny(const std::string& name, const std::vector<std::string>& patterns);

} // namespace bake
