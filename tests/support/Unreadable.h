#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

/// No file can be opened while it lasts, as when the game is started with too few descriptors.
class NoFreeFiles {
public:
    NoFreeFiles()
    {
        getrlimit(RLIMIT_NOFILE, &before_);
        // Every number below the lowest free one is taken.
        const int lowestFree = dup(STDIN_FILENO);
        close(lowestFree);
        rlimit none = before_;
        none.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoFreeFiles() { setrlimit(RLIMIT_NOFILE, &before_); }
    NoFreeFiles(const NoFreeFiles&) = delete;
    NoFreeFiles& operator=(const NoFreeFiles&) = delete;

private:
    rlimit before_{};
};

/// How many expectations of the current test have failed so far.
inline int failedExpectations()
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        failed += result.GetTestPartResult(part).failed();
    return failed;
}

/// Runs `play` in a child process as the user nobody, and answers whether it ran through without a failed
/// expectation, which a child cannot report itself.
inline bool asNobody(const std::function<void()>& play)
{
    constexpr uid_t nobody = 65534;
    const int failedBefore = failedExpectations();
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(2);
        // A change of user hides the process's own /proc files from it, where the sanitizers look up its memory.
        prctl(PR_SET_DUMPABLE, 1);
        play();
        _exit(failedExpectations() == failedBefore ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Runs `play` where the files of the folder may be read, but none made, renamed or removed there by the one who runs
/// it: as nobody when the tests run as root, and otherwise here with the folder's write permission taken away.
/// Answers whether `play` ran through without a failed expectation.
inline bool whereTheFolderMayNotBeWritten(const std::filesystem::path& folder, const std::function<void()>& play)
{
    namespace fs = std::filesystem;
    const int failedBefore = failedExpectations();
    bool passed = true;
    if (geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        play();
        passed = failedExpectations() == failedBefore;
    } else {
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        passed = asNobody(play);
    }
    fs::permissions(folder, fs::perms::owner_all);
    return passed;
}

/// Runs `play` where the file may not be read by the one who runs it: as the user nobody in a child process when the
/// tests run as root, and otherwise here with the file's mode taken away. The file is left as another user's with
/// mode 0600. Answers whether `play` ran through without a failed expectation.
inline bool whereItMayNotBeRead(const std::filesystem::path& file, const std::function<void()>& play)
{
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        const int failedBefore = failedExpectations();
        fs::permissions(file, fs::perms::none);
        play();
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        return failedExpectations() == failedBefore;
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Whatever else the game does there stays open to the other user, so that a wrong write would show.
    fs::permissions(file.parent_path(), fs::perms::all);
    const bool passed = asNobody(play);
    fs::permissions(file.parent_path(), fs::perms::owner_all);
    return passed;
}
