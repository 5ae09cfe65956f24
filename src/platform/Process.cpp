/*
 * Prepares the standard streams and signals, writes error lines, and guards a folder with a lock
 * on a file in it. The lock belongs to an open descriptor: `fd_` is the sole record of holding it,
 * and -1 means not held. Moving hands the descriptor on, and closing it gives up the lock while
 * the file stays behind.
 */
#include "platform/Process.h"

#include <fmt/core.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr const char* lockName = "game.lock";
} // namespace

void prepareProcess()
{
    // Going upwards matters, since `open` takes the lowest free number: with 0 and 1 closed, 0 is
    // filled first and the next `open` yields 1.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream)
        if (fcntl(stream, F_GETFD) < 0 && errno == EBADF) {
            // The lowest free number is the one just found closed.
            const int opened = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            if (opened >= 0 && opened != stream) {
                dup2(opened, stream);
                close(opened);
            }
        }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void printError(std::string_view line)
{
    const std::string text = fmt::format("tessarind: {}\n", line);
    for (std::size_t done = 0; done < text.size();) {
        // A write may take only part of the text, so the loop goes on from `done`. A result of
        // zero ends it too, or it could spin forever.
        const ssize_t wrote = write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return;
        done += std::size_t(wrote);
    }
}

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder))
{
    if (folder_.empty())
        return;
    // Not blocking, in case a pipe has been planted under its name; never through a link, nor into a folder.
    const std::string path = folder_ + "/" + lockName;
    // Reading rights are enough for `flock`. Close-on-exec keeps a program started from here from
    // inheriting the descriptor and holding the lock on.
    fd_ = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        trouble_ = fmt::format("{} cannot be opened: {}", path, std::strerror(errno));
        return;
    }
    // The open descriptor is examined rather than the path, so the file checked is the one that
    // gets locked.
    if (struct stat facts{}; fstat(fd_, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        close(std::exchange(fd_, -1));
        trouble_ = fmt::format("{} is not a plain file", path);
        return;
    }
    int locked = 0;
    while ((locked = flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0)
        return;
    // Saved first because `close` may overwrite `errno`. Closing comes before the throw because
    // the destructor does not run for a constructor that throws.
    const int error = errno;
    close(std::exchange(fd_, -1));
    if (error == EWOULDBLOCK)
        throw FolderInUse(fmt::format("the game is already running with the saves in {}", folder_));
    trouble_ = fmt::format("{} cannot be locked: {}", path, std::strerror(error));
}

// The source is left with -1, so only one object closes the descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)), trouble_(std::move(other.trouble_)), fd_(std::exchange(other.fd_, -1))
{
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        // The folder held so far is released before the other's lock is taken over.
        if (fd_ >= 0)
            close(fd_);
        folder_ = std::move(other.folder_);
        trouble_ = std::move(other.trouble_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        close(fd_);
}

} // namespace platform
