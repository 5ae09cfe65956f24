#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Readies the process before it opens any file or connection. A standard stream that was closed is opened on
/// /dev/null, so that nothing else takes its number and a log line never lands in a window's connection. A write
/// that a closed pipe or a limit on file sizes refuses then fails as on a full disk, instead of ending the program.
void prepareProcess();

/// Writes "tessarind: " and the line on standard error. A line that cannot be written is dropped.
void printError(std::string_view line);

/// Another program holds the lock on a folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps every other copy of the game away from a folder for as long as it lives. The system lets go of it however
/// the program ends, so a lock file left by a killed copy never blocks the next one.
class FolderLock {
public:
    /// Holds nothing.
    FolderLock() = default;
    /// Throws `FolderInUse` while another program holds the folder. Where no lock can be made at all, as on a folder
    /// that cannot be written, the folder is used without one. An empty path holds nothing.
    explicit FolderLock(std::string folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    const std::string& folder() const { return folder_; }
    bool held() const { return fd_ >= 0; }

private:
    std::string folder_;
    int fd_ = -1;
};

} // namespace platform
