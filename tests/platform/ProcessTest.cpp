#include "platform/Process.h"
#include "platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <optional>

namespace platform {
namespace {

using namespace testing;

TEST(FolderLock, KeepsEveryOtherHolderAwayUntilItIsLetGo)
{
    const TemporaryFolder saves;
    std::optional<FolderLock> first(std::in_place, saves.path());
    EXPECT_TRUE(first->held());
    EXPECT_THAT([&] { FolderLock(saves.path() + "/."); },
                ThrowsMessage<FolderInUse>(HasSubstr("already running with the saves in " + saves.path())));

    FolderLock moved = std::move(*first);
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
}

} // namespace
} // namespace platform
