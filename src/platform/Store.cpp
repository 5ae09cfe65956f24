#include "platform/Store.h"

#include "platform/Files.h"
#include "platform/Host.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string textOf(const json& record)
{
    return record.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

/// Discarded if the text is no JSON, or is nested so deeply that writing it out again would overflow the stack.
json recordOf(const std::string& text)
{
    constexpr int deepest = 64;
    bool tooDeep = false;
    const auto keep = [&](int depth, json::parse_event_t, const json&) {
        tooDeep |= depth > deepest;
        return !tooDeep;
    };
    json record = json::parse(text, keep, false);
    return tooDeep ? json(json::value_t::discarded) : record;
}

std::error_code writeAndSync(const std::string& path, const std::string& text)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

/// A rename outlasts a power cut only once its folder is on the disk too.
void syncFolder(const fs::path& path)
{
    if (const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

std::error_code replaceFile(const fs::path& path, const std::string& text)
{
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const std::string temporary = path.string() + ".tmp";
    std::error_code error = writeAndSync(temporary, text);
    if (!error)
        fs::rename(temporary, path, error);
    if (error)
        fs::remove(temporary, ignored);
    else
        syncFolder(path.parent_path());
    return error;
}

/// Escapes whatever could mean something to the file system, so that different names stay different files.
std::string fileNameOf(const std::string& name)
{
    std::string file;
    for (const unsigned char c : name) {
        const bool plain = (c < 128 && std::isalnum(c)) || c == '.' || c == '_' || c == '-';
        file += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return file + ".json";
}

} // namespace

Store::Store(std::string path) : path_(std::move(path)), data_(std::make_unique<json>(json::object()))
{
    std::error_code error;
    if (!path_.empty() && fs::exists(path_, error))
        read();
    flushedText_ = textOf(*data_);
}

Store::~Store() = default;

void Store::read()
{
    const auto text = readPath(path_);
    json record = text ? recordOf(*text) : json();
    if (record.is_object())
        *data_ = std::move(record);
    else
        setAside();
}

void Store::setAside()
{
    std::error_code error;
    std::string aside = path_ + ".unreadable";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.unreadable{}", path_, number);
    fs::rename(path_, aside, error);
    guardsUnreadFile_ = static_cast<bool>(error);
    warn(error ? fmt::format("store {} is unreadable and cannot be set aside: {}", path_, error.message())
               : fmt::format("store {} is unreadable and was set aside as {}", path_, aside));
}

bool Store::flush()
{
    if (path_.empty())
        return true;
    std::string text = textOf(*data_);
    if (text == flushedText_)
        return true;

    const auto error = guardsUnreadFile_ ? make_error_code(std::errc::file_exists) : replaceFile(path_, text);
    if (error) {
        warn(fmt::format("store {} could not be written: {}", path_, error.message()));
        return false;
    }
    flushedText_ = std::move(text);
    return true;
}

bool Store::clear()
{
    *data_ = json::object();
    return flush();
}

Store& StoreFolder::open(const std::string& name)
{
    const std::string file = path_.empty() ? "" : (fs::path(path_) / fileNameOf(name)).string();
    return stores_.try_emplace(name, file).first->second;
}

Store* StoreFolder::find(const std::string& name)
{
    const auto found = stores_.find(name);
    return found == stores_.end() ? nullptr : &found->second;
}

} // namespace platform
