#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace bake::sound {

/// A sound that has been read and checked, ready to be rendered.
struct Source {
    std::string id;
    std::string origin;                  ///< the file, and the line if it holds several sounds
    std::string text;                    ///< everything written that the result depends on
    std::function<std::string()> render; ///< gives the bytes of the Ogg file
};

/// Reads an ABC score; its id is the name of the file.
Source readScore(const std::filesystem::path& file, const std::string& text, const std::filesystem::path& soundFont);

/// The drum keys that a score's `%%bake` line names, as in `drums=snare,low-conga`.
std::set<int> drumKitOf(const std::string& score);

/// Reads a file of effect recipes, whose language docs/CONTENT.md describes. A mistake throws with file and line.
std::vector<Source> readRecipes(const std::filesystem::path& file, const std::string& text,
                                const std::filesystem::path& soundFont);

} // namespace bake::sound
