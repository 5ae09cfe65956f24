/*
 * Reads, writes and lists files for the baker, treating their contents as plain bytes.
 */
#include "common/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace bake {

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    // The sizes are compared first, so the old contents are read only when they could match.
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && readFile(path) == bytes)
        return;
    fs::create_directories(fs::absolute(path).parent_path());

    static std::atomic<int> drafts;
    // The process id and the counter give each write its own draft, and a draft in the target's
    // folder can be renamed over it in one step.
    const fs::path draft = fmt::format("{}.{}-{}.part", path.string(), getpid(), drafts++);
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so a full disk shows up in the check below.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    fs::rename(draft, path);
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directories are walked in no fixed order.
    std::ranges::sort(files);
    return files;
}

} // namespace bake
