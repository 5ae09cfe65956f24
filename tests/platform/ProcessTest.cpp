/*
 * Takes and releases locks on temporary folders and looks at three outcomes: held, refused with
 * FolderInUse, or not held but without an exception, the cause then being told by trouble. A lock
 * lasts as long as the object that holds it, so the tests end one by destroying it or by assigning
 * over it.
 */
#include "platform/Process.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace platform {
namespace {

using namespace testing;

TEST(FolderLock, KeepsEveryOtherHolderAwayUntilItIsLetGo)
{
    const TemporaryFolder saves;
    std::optional<FolderLock> first(std::in_place, saves.path());
    EXPECT_TRUE(first->held());
    // The same folder spelled differently, and from the same process, so the lock must conflict
    // between holders and not just between processes.
    EXPECT_THAT([&] { FolderLock(saves.path() + "/."); },
                ThrowsMessage<FolderInUse>(HasSubstr("already running with the saves in " + saves.path())));

    FolderLock moved = std::move(*first);
    // Destroying the moved-from object must not release what it has handed over.
    first.reset();
    EXPECT_THROW(FolderLock{saves.path()}, FolderInUse) << "a moved lock is still held";

    moved = FolderLock();
    EXPECT_TRUE(FolderLock(saves.path()).held()) << "the lock file left behind blocks nobody";
}

TEST(FolderLock, AFolderWhereNoLockCanBeMadeIsUsedWithoutOne)
{
    const TemporaryFolder saves;
    EXPECT_FALSE(FolderLock(saves / "missing").held());
    EXPECT_FALSE(FolderLock("").held());
    EXPECT_THAT(FolderLock(saves / "missing").trouble(), HasSubstr("No such file or directory"));
    EXPECT_EQ(FolderLock("").trouble(), "");
}

TEST(FolderLock, AFolderOrALinkInPlaceOfTheLockFileIsNeitherFollowedNorTakenForALock)
{
    namespace fs = std::filesystem;
    const TemporaryFolder saves;
    const TemporaryFolder elsewhere;
    elsewhere.write("notes", "mine");
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"a folder", [](const std::string& lock) { fs::create_directory(lock); }},
        {"a link to a file", [&](const std::string& lock) { fs::create_symlink(elsewhere / "notes", lock); }},
        {"a link to nothing", [&](const std::string& lock) { fs::create_symlink(elsewhere / "none", lock); }},
        {"a link to a folder", [&](const std::string& lock) { fs::create_directory_symlink(elsewhere.path(), lock); }},
        {"a pipe", [](const std::string& lock) { mkfifo(lock.c_str(), 0644); }},
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(saves / "game.lock");
        plant(saves / "game.lock");
        std::optional<FolderLock> lock;
        // A pipe with nobody at its other end can make an ordinary open wait for ever, so this has
        // to return as well as not throw.
        EXPECT_NO_THROW(lock.emplace(saves.path()));
        EXPECT_FALSE(lock->held());
        EXPECT_THAT(lock->trouble(), HasSubstr(saves / "game.lock"));
        // The trouble has to survive a move. The fresh lock meets the same obstacle and gives the
        // text to compare with.
        EXPECT_EQ(FolderLock(std::move(*lock)).trouble(), FolderLock(saves.path()).trouble());
    }
    // One entry means that the link to nothing was not followed to create its target.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), {}), 1);
    EXPECT_EQ(*readPath(elsewhere / "notes"), "mine");
}

} // namespace
} // namespace platform
