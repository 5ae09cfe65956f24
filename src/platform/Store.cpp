#include "platform/Store.h"

#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Process.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string textOf(const json& record)
{
    return record.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

/// Whether the token is one number as JSON writes it: a minus sign or none, an integer part without leading zeros,
/// then perhaps a fraction and an exponent, each with at least one digit.
bool isJsonNumber(std::string_view token)
{
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < token.size() && std::isdigit(static_cast<unsigned char>(token[at])))
            ++at;
        return at - from;
    };
    const auto skip = [&](std::string_view any) {
        const bool found = at < token.size() && any.find(token[at]) != std::string_view::npos;
        at += found;
        return found;
    };
    skip("-");
    // A leading 0 stands alone, so that a digit after it is left over below.
    if (!skip("0") && digits() == 0)
        return false;
    if (skip(".") && digits() == 0)
        return false;
    if (skip("eE")) {
        skip("+-");
        if (digits() == 0)
            return false;
    }
    return at == token.size();
}

/// A number too large for a double, which the parser refuses, is read as the largest there is, so that it counts as
/// out of bounds rather than as damage. Anything else that is no JSON number is left for the parser to refuse.
std::string_view inRange(std::string_view number, std::string& replacement)
{
    if ((number.find_first_of("eE") == std::string_view::npos && number.size() < 300) || !isJsonNumber(number))
        return number;
    const double value = std::strtod(std::string(number).c_str(), nullptr);
    if (!std::isinf(value))
        return number;
    replacement = fmt::format("{}", std::copysign(std::numeric_limits<double>::max(), value));
    return replacement;
}

/// Discarded if the text is no JSON, or is nested so deeply that writing it out again would overflow the stack. The
/// depth is that of the containers around each value, key or container, counted outside the strings before parsing.
json recordOf(const std::string& text)
{
    constexpr int deepest = 64;
    std::string fitting;
    std::size_t copied = 0;
    int open = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-';
        if (c != '"' && c != '{' && c != '[' && !plain) {
            open -= c == '}' || c == ']';
            continue;
        }
        if (open > deepest)
            return json(json::value_t::discarded);
        if (c == '{' || c == '[') {
            ++open;
        } else if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at)
                at += text[at] == '\\';
        } else {
            const std::size_t end = std::min(text.find_first_of(" \t\r\n,:]}[{\"", at), text.size());
            const std::string_view token(text.data() + at, end - at);
            std::string replacement;
            if (std::isdigit(static_cast<unsigned char>(c)) || c == '-')
                if (const auto number = inRange(token, replacement); number.data() != token.data()) {
                    fitting.append(text, copied, at - copied).append(number);
                    copied = end;
                }
            at = end - 1;
        }
    }
    if (copied == 0)
        return json::parse(text, nullptr, false);
    fitting.append(text, copied);
    return json::parse(fitting, nullptr, false);
}

/// Far beyond any real save, yet small enough to be read without a second thought.
constexpr std::uintmax_t largestStoreBytes = 16 << 20;
constexpr std::string_view temporarySuffix = ".tmp";

/// The trouble is told where a player who runs the game from a terminal sees it, and to the game.
void report(StoreTrouble trouble, const std::string& line)
{
    printError(line);
    warnOfStore(trouble, line);
}

struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

/// A name that no other write of any process uses, next to the store so that the rename stays on one disk. It holds
/// the writer's process so that a later start can tell an abandoned file from one being written.
std::string temporaryNameFor(const fs::path& path)
{
    static std::atomic<unsigned> written{0};
    return fmt::format("{}.{}-{}{}", path.string(), getpid(), written++, temporarySuffix);
}

/// What reading a store's file gave: its text, or a failure of the content (`damaged`) or of the system.
struct ReadText {
    bool missing = false;
    std::string text;
    std::string damaged;
    std::error_code error;
};

/// Neither blocks on a pipe planted under the name, nor is fooled by a folder. A file that is not there reads empty.
ReadText readStoreFile(const std::string& path)
{
    Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return errno == ENOENT ? ReadText{.missing = true} : ReadText{.error = {errno, std::generic_category()}};
    struct stat facts {};
    if (fstat(file.fd, &facts) != 0)
        return {.error = {errno, std::generic_category()}};
    if (S_ISDIR(facts.st_mode))
        return {.error = make_error_code(std::errc::is_a_directory)};
    if (!S_ISREG(facts.st_mode))
        return {.error = make_error_code(std::errc::invalid_argument)};
    if (std::uintmax_t(facts.st_size) > largestStoreBytes)
        return {.damaged = fmt::format("{} bytes, far more than any save", facts.st_size)};
    ReadText read;
    try {
        read.text.resize(std::size_t(facts.st_size));
    } catch (const std::bad_alloc&) {
        return {.error = make_error_code(std::errc::not_enough_memory)};
    }
    // A file that grows while it is read is cut at the size it had; one that shrinks ends early.
    for (std::size_t done = 0; done < read.text.size();) {
        const ssize_t got = ::read(file.fd, read.text.data() + done, read.text.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {.error = {errno, std::generic_category()}};
        if (got == 0) {
            read.text.resize(done);
            break;
        }
        done += std::size_t(got);
    }
    return read;
}

/// A new file, never one that exists already nor the target of a link planted under its name.
std::error_code writeNewFile(const std::string& path, const std::string& text)
{
    Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (file.fd < 0)
        return {errno, std::generic_category()};
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = write(file.fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return {wrote < 0 ? errno : ENOSPC, std::generic_category()};
        done += std::size_t(wrote);
    }
    if (fsync(file.fd) != 0)
        return {errno, std::generic_category()};
    const int closed = close(std::exchange(file.fd, -1));
    return closed == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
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
    // A name taken already was left by an earlier program of the same number, or planted; either way it is not ours.
    constexpr int tries = 8;
    std::string temporary;
    std::error_code error;
    for (int tried = 0; tried < tries && (tried == 0 || error == std::errc::file_exists); ++tried)
        error = writeNewFile(temporary = temporaryNameFor(path), text);
    if (error == std::errc::file_exists)
        return error;
    if (!error)
        fs::rename(temporary, path, error);
    if (error)
        fs::remove(temporary, ignored);
    else
        syncFolder(path.parent_path());
    return error;
}

/// The process that a temporary file's name holds, or 0 for a name of another shape.
pid_t writerOf(const std::string& name)
{
    const auto end = name.size() - temporarySuffix.size();
    const auto dash = name.rfind('-', end);
    const auto dot = name.rfind('.', dash);
    if (dash == std::string::npos || dot == std::string::npos)
        return 0;
    pid_t pid = 0;
    for (const char c : std::string_view(name).substr(dot + 1, dash - dot - 1)) {
        if (c < '0' || c > '9' || pid > 1'000'000'000)
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

/// Left by a program that ended in the middle of a write: the file of no living process, or of the old single name.
bool isAbandoned(const fs::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(temporarySuffix) || name.find(".json.") == std::string::npos)
        return false;
    std::error_code error;
    const auto kind = entry.symlink_status(error).type();
    if (kind != fs::file_type::regular && kind != fs::file_type::symlink)
        return false;
    if (name.ends_with(".json.tmp"))
        return true;
    const pid_t writer = writerOf(name);
    return writer > 0 && writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH;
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

Store::Store(std::string path, std::string notKeptBecause)
    : path_(std::move(path)), data_(std::make_unique<json>(json::object())), notKeptBecause_(std::move(notKeptBecause))
{
    if (!path_.empty())
        read();
    flushedText_ = textOf(*data_);
}

Store::~Store() = default;

void Store::read()
{
    ReadText file = readStoreFile(path_);
    json record;
    if (!file.error && file.damaged.empty() && !file.missing) {
        try {
            record = recordOf(file.text);
        } catch (const std::bad_alloc&) {
            file.error = make_error_code(std::errc::not_enough_memory);
        }
    }
    if (file.error) {
        // Not the file's fault: it is kept as it is, for a start that can read it.
        couldNotRead_ = true;
        notKeptBecause_ = fmt::format("it could not be read ({})", file.error.message());
        report(StoreTrouble::cannotRead,
               fmt::format("store {} cannot be read ({}); it is left as it is", path_, file.error.message()));
        return;
    }
    if (!file.damaged.empty())
        return setAside(file.damaged);
    if (file.missing)
        return;
    if (record.is_object())
        *data_ = std::move(record);
    else
        setAside("not a record");
}

std::error_code Store::moveAside(std::string_view suffix, std::string& aside) const
{
    std::error_code error;
    aside = fmt::format("{}{}", path_, suffix);
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number)
        aside = fmt::format("{}{}{}", path_, suffix, number);
    fs::rename(path_, aside, error);
    return error;
}

void Store::setAside(const std::string& why)
{
    setAside_ = true;
    if (!notKeptBecause_.empty()) {
        guardsUnreadFile_ = true;
        report(StoreTrouble::leftDamaged,
               fmt::format("store {} is unreadable ({}) and is left as it is, since {}", path_, why, notKeptBecause_));
        return;
    }
    std::string aside;
    const auto error = moveAside(".unreadable", aside);
    guardsUnreadFile_ = static_cast<bool>(error);
    if (error)
        report(StoreTrouble::leftDamaged,
               fmt::format("store {} is unreadable ({}) and cannot be set aside: {}", path_, why, error.message()));
    else
        report(StoreTrouble::setAside,
               fmt::format("store {} is unreadable ({}) and was set aside as {}", path_, why, aside));
}

bool Store::keepAside(std::string_view suffix, const std::string& why)
{
    if (path_.empty())
        return true;
    std::string aside;
    std::error_code error;
    if (couldNotRead_ || !notKeptBecause_.empty())
        error = make_error_code(std::errc::operation_not_permitted);
    else if (error = moveAside(suffix, aside); error == std::errc::no_such_file_or_directory)
        return true;
    if (error) {
        report(StoreTrouble::notMoved, fmt::format("store {} ({}) cannot be kept aside and is left as it is: {}", path_,
                                                   why, notKeptBecause_.empty() ? error.message() : notKeptBecause_));
        return false;
    }
    const std::string line = fmt::format("store {} ({}) was kept aside as {}", path_, why, aside);
    printError(line);
    warn(line);
    return true;
}

void Store::stopKeeping(std::string why)
{
    if (notKeptBecause_.empty())
        notKeptBecause_ = std::move(why);
}

bool Store::flush()
{
    if (path_.empty())
        return true;
    std::string text = textOf(*data_);
    if (text == flushedText_)
        return true;

    if (!notKeptBecause_.empty()) {
        report(StoreTrouble::notKept, fmt::format("store {} is not written, since {}", path_, notKeptBecause_));
        return false;
    }
    const auto error = guardsUnreadFile_ ? make_error_code(std::errc::file_exists) : replaceFile(path_, text);
    if (error) {
        report(StoreTrouble::notKept, fmt::format("store {} could not be written: {}", path_, error.message()));
        return false;
    }
    flushedText_ = std::move(text);
    return true;
}

bool Store::clear()
{
    *data_ = json::object();
    if (path_.empty() || !(couldNotRead_ || guardsUnreadFile_))
        return flush();
    const std::string line =
        fmt::format("store {} is not cleared: its file is left as it is, since {}", path_,
                    notKeptBecause_.empty() ? "it is damaged and cannot be set aside" : notKeptBecause_);
    printError(line);
    warn(line);
    return false;
}

StoreFolder::StoreFolder(std::string path) : path_(std::move(path))
{
    std::error_code error;
    for (fs::directory_iterator file(path_.empty() ? "." : path_, error), end; !path_.empty() && !error && file != end;
         file.increment(error))
        if (isAbandoned(*file))
            fs::remove(file->path(), error);
}

Store& StoreFolder::open(const std::string& name)
{
    const std::string file = path_.empty() ? "" : (fs::path(path_) / fileNameOf(name)).string();
    return stores_.try_emplace(name, file, notKeptBecause_).first->second;
}

void StoreFolder::stopKeeping(const std::string& why)
{
    if (notKeptBecause_.empty())
        notKeptBecause_ = why;
    for (auto& [name, store] : stores_)
        store.stopKeeping(why);
}

Store* StoreFolder::find(const std::string& name)
{
    const auto found = stores_.find(name);
    return found == stores_.end() ? nullptr : &found->second;
}

} // namespace platform
