#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Throws when the file cannot be read.
std::string readFile(const fs::path& path);

/// Replaces the file in one step, so that no reader sees half of it. A file that already holds these bytes keeps its
/// date, which spares the build steps that depend on it.
void writeFile(const fs::path& path, std::string_view bytes);

/// The files with this extension in and below a folder, sorted.
std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension);

} // namespace bake
