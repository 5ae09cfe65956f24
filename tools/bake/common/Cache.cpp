/*
 * Finds baked files in two steps. The hash of the program and the recipe names a list of the
 * sources read last time, and that list, with the present contents of those sources, names the
 * folder that holds the files. If the folder exists, its files are read back; otherwise the
 * caller's function makes them and they are stored for next time. A lock for the recipe is held
 * throughout, so builders of the same recipe take turns.
 */
#include "common/Cache.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace bake {
namespace {

std::string hashOf(std::string_view bytes)
{
    gchar* digest =
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string hash = digest;
    g_free(digest);
    return hash;
}

/// Makes a second builder of the same recipe wait for the first one's result.
class FileLock {
public:
    // Each lock opens the file anew, so flock also holds between threads of one process.
    // Close-on-exec keeps a child program from inheriting the descriptor and with it the lock.
    explicit FileLock(const fs::path& path) : descriptor_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666))
    {
        if (descriptor_ < 0)
            throw std::runtime_error(fmt::format("cannot write {}", path.string()));
        flock(descriptor_, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(descriptor_); }

private:
    int descriptor_;
};

} // namespace

Cache::Cache(fs::path folder, fs::path sourceRoot)
    : folder_(std::move(folder)), sourceRoot_(std::move(sourceRoot)), programHash_(hashOf(readFile("/proc/self/exe")))
{
    fs::create_directories(folder_);
}

Cache::Files Cache::fetch(std::string_view recipe, const std::function<Product()>& make) const
{
    const std::string recipeHash = hashOf(programHash_ + std::string(recipe));
    const FileLock lock(folder_ / (recipeHash + ".lock"));
    const fs::path lastSources = folder_ / (recipeHash + ".sources");

    if (fs::exists(lastSources)) {
        // The old list is enough to judge by: if a source on it has changed, the entry gets
        // another name, which is found only if those contents were baked before.
        if (const fs::path entry = entryFor(recipeHash, readFile(lastSources)); fs::exists(entry)) {
            Files files;
            for (const auto& file : fs::directory_iterator(entry))
                files[file.path().filename()] = readFile(file);
            return files;
        }
    }

    const auto began = fs::file_time_type::clock::now();
    Product product = make();
    // A source that was saved meanwhile may not be the one that was read.
    const auto savedSince = [&](const fs::path& source) {
        return fs::exists(source) && fs::last_write_time(source) > began;
    };
    if (std::ranges::any_of(product.sources, savedSince))
        return std::move(product.files);

    std::string sourceList;
    for (const fs::path& source : product.sources)
        sourceList += source.lexically_relative(sourceRoot_).string() + '\n';

    if (const fs::path entry = entryFor(recipeHash, sourceList); !fs::exists(entry)) {
        // Filled under another name and renamed when whole, so that a bake cut short leaves no
        // half-filled entry. What such a bake left behind is cleared first.
        const fs::path draft = folder_ / (recipeHash + ".part");
        fs::remove_all(draft);
        fs::create_directory(draft);
        for (const auto& [name, bytes] : product.files)
            writeFile(draft / name, bytes);
        fs::rename(draft, entry);
    }
    writeFile(lastSources, sourceList);
    return std::move(product.files);
}

fs::path Cache::entryFor(const std::string& recipeHash, const std::string& sourceList) const
{
    std::string inputs = recipeHash + sourceList;
    std::istringstream names(sourceList);
    // A missing source counts too, so that the entry changes when it appears.
    for (std::string name; std::getline(names, name);)
        inputs += fs::exists(sourceRoot_ / name) ? hashOf(readFile(sourceRoot_ / name)) : "missing";
    return folder_ / hashOf(inputs);
}

} // namespace bake
