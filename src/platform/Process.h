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
    /// Throws `FolderInUse` while another program holds the folder. Where no lock can be made for any other reason,
    /// as on a folder that cannot be written or with a folder or a link in the lock file's place, it holds nothing
    /// and `trouble` says why: no other copy is kept away, so the caller must not write there. An empty path holds
    /// nothing and has no trouble.
    explicit FolderLock(std::string folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    const std::string& folder() const { return folder_; }
    bool held() const { return fd_ >= 0; }
    /// Why a folder is not held, or empty.
    const std::string& trouble() const { return trouble_; }

private:
    std::string folder_;
    std::string trouble_;
    int fd_ = -1;
};

} // namespace platform
