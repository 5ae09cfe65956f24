#include "platform/Files.h"

#include "platform/Background.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Many times the largest texture or data file; a bigger one is a mistake or an attack, and would only exhaust memory.
constexpr std::uintmax_t largestFileBytes = std::uintmax_t(256) << 20;

Result<std::string> openModule(const std::string& path)
{
    std::error_code error;
    const fs::path file = fs::canonical(path, error);
    if (error)
        return Failure{fmt::format("{}: {}", path, error.message())};
    const fs::path inside = file.lexically_relative(fs::canonical(programFolder(), error));
    if (inside.empty() || *inside.begin() == "..")
        return Failure{fmt::format("{}: outside the program's folder", path)};
    if (!SDL_LoadObject(file.c_str()))
        return Failure{SDL_GetError()};
    return file.string();
}

} // namespace

const std::string& programFolder()
{
    static const std::string folder = [] {
        const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
        return std::string(path ? path.get() : "./");
    }();
    return folder;
}

std::string resolvePath(std::string_view url)
{
    const fs::path folder = Host::exists() ? Host::current().dataFolder() : programFolder();
    return (folder / url.substr(0, url.find('?'))).lexically_normal().string();
}

Result<std::string> readPath(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return Failure{fmt::format("{}: {}", path, error.message())};
    if (size > largestFileBytes)
        return Failure{fmt::format("{}: {} bytes, too large to be one of the game's files", path, size)};
    std::string bytes(size, '\0');
    // Why a file will not open, as when the program has run out of descriptors, is worth telling.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Failure{fmt::format("{}: cannot be opened: {}", path, std::strerror(errno))};
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return Failure{fmt::format("{}: cannot be read", path)};
    return bytes;
}

Result<std::string> readFile(std::string_view url)
{
    return readPath(resolvePath(url));
}

Subscription loadFile(std::string_view url, std::function<void(Result<std::string>)> onDone)
{
    return inBackground([path = resolvePath(url)] { return readPath(path); }, std::move(onDone));
}

Subscription loadModule(std::string_view url, std::function<void(Result<std::string>)> onDone)
{
    // A module registers its classes while it loads, which only the main thread may do.
    return later([path = resolvePath(url), onDone = std::move(onDone)] { onDone(openModule(path)); });
}

} // namespace platform
