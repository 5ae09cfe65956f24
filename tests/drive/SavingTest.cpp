/*
 * Checks that a profile's save file holds a whole state even when its writing is cut short or
 * refused. One test forks the process, kills the copy at a random moment of a series of deeds and
 * compares the file with snapshots taken beforehand. The other boots the game behind an obstacle
 * to writing, expects the old file untouched, and saves again once the obstacle's destructor has
 * lifted it. Both use slot 1 and read its file straight from disk.
 */
#include "core/flow/ScreenId.h"
#include "platform/Files.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing;
namespace fs = std::filesystem;

namespace {

struct Saving : GameTest {
    std::string slotFile() const { return saves / (slotStoreName(1) + ".json"); }
    std::string savedText() const { return *platform::readPath(slotFile()); }
};

// The order counts: the later deeds work on the squad that the third one buys.
constexpr void (*deeds[])(Profile&) = {
    [](Profile& profile) { profile.giveLoot(100'000); },
    [](Profile& profile) { profile.completeLevel("0", "1", true, 500, 10, 50); },
    [](Profile& profile) { ASSERT_TRUE(profile.purchaseSquad(squadId::spearThrowers)); },
    [](Profile& profile) { ASSERT_TRUE(profile.purchaseSquadUnit(squadId::spearThrowers)); },
    [](Profile& profile) { profile.socketSquad(2, squadId::spearThrowers); },
};

/// Lets a copy of this process do the deeds, kills it after `delay` and answers how many it had finished.
int killDuringDeeds(Profile& profile, std::chrono::nanoseconds delay)
{
    // Shared memory, because after the fork an ordinary variable would exist twice and the parent
    // would not see the child count.
    void* shared = mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Minus one means that the child is not running yet. The child raises it to 0 before its first
    // deed, so the parent's delay starts there and not at the fork.
    std::atomic_int& done = *new (shared) std::atomic_int(-1);
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category());
    if (child == 0) {
        ++done;
        for (const auto deed : deeds) {
            deed(profile);
            ++done;
        }
        // Leaves without running the exit handlers and static destructors copied from the parent.
        _exit(0);
    }
    while (done < 0)
        std::this_thread::yield();
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    // Once the child is reaped it can change neither the count nor the file, so both are read only
    // after this.
    waitpid(child, nullptr, 0);
    const int finished = done;
    munmap(shared, sizeof(std::atomic_int));
    return finished;
}

// --gtest_repeat=10 makes it a thousand.
TEST_F(Saving, AKillAtAnyInstantLeavesTheProfileAsBeforeOrAfterTheDeed)
{
    constexpr int kills = 100;
    Profile& profile = bootWithProfile();
    platform::Store& store = game->host().stores().open(slotStoreName(1));

    // states[n] is the file after n deeds, so five deeds give six states.
    std::vector states{savedText()};
    const auto began = std::chrono::steady_clock::now();
    for (const auto deed : deeds) {
        deed(profile);
        states.push_back(savedText());
    }
    const auto duration = std::chrono::steady_clock::now() - began;
    // A fork copies this memory, so the store has to be back at the first state before the copies
    // are made.
    store.data() = nlohmann::json::parse(states.front());
    store.flush();

    // A busy machine oversleeps, and a copy may do the deeds faster than this process first did: whenever a kill
    // comes after the last deed, the kills aim at a shorter span, so that the test always ends.
    std::mt19937_64 random(std::random_device{}());
    auto span = duration;
    constexpr int attempts = 50 * kills;
    int killed = 0;
    for (int attempt = 0; attempt < attempts && killed < kills; ++attempt) {
        // The previous copy left the file at some later state.
        std::ofstream(slotFile()) << states.front();
        // Between 0 and 999 thousandths of the span: with 8 ms and a remainder of 250, the kill
        // comes after 2 ms.
        const std::size_t done = killDuringDeeds(profile, span * (random() % 1000) / 1000);
        if (done == std::size(deeds)) {
            span = span * 3 / 4;
            continue;
        }
        // The count rises only after a deed returns, so a kill can fall between the write and the
        // count. With 2 done, the file may hold states[2] or states[3]. The check above keeps done
        // + 1 within the list.
        ASSERT_THAT(savedText(), AnyOf(states[done], states[done + 1])) << "in deed " << done;
        ++killed;
    }
    EXPECT_EQ(killed, kills) << "too few kills landed in the middle of a deed";
}

/// While it lives, every write breaks off after a few bytes, as on a disk that fills up.
class FullDisk {
public:
    // Unless ignored, SIGXFSZ would end the process at the limit; ignored, it lets the write fail
    // with an error. The path is taken only so that both obstacles are built alike.
    explicit FullDisk(const std::string&) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops. A process without privileges could not raise a lowered hard
        // limit again.
        const rlimit tight{.rlim_cur = 64, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk()
    {
        // The limit goes back before the handler, so no write meets the limit with the signal's
        // default action in force.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

/// While it lives, the folder takes no new file, not even from root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) { allowWriting(false); }
    ~ReadOnlyFolder() { allowWriting(true); }

private:
    void allowWriting(bool allowed) const
    {
        fs::permissions(path_, fs::perms::owner_write, allowed ? fs::perm_options::add : fs::perm_options::remove);
        __user_cap_header_struct self{.version = _LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &self, powers);
        // Root passes over folder permissions by CAP_DAC_OVERRIDE, so that leaves the effective
        // set. It stays in the permitted set, from which the destructor takes it back.
        powers[0].effective = powers[0].permitted & ~(allowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &self, powers);
    }

    std::string path_;
};

template <class Obstacle>
struct RefusedSaving : Saving {
};
using Obstacles = Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(RefusedSaving, Obstacles, );

TYPED_TEST(RefusedSaving, IsLoggedLeavesTheOldSaveAndIsMadeUpForLater)
{
    this->bootWithProfile().giveLoot(7);
    const std::string before = this->savedText();
    {
        const TypeParam obstacle(this->saves.path());
        Profile& profile = this->bootWithProfile();
        profile.giveLoot(100);
        this->goTo(screenId::WarRoom);
        EXPECT_EQ(profile.getLoot(), 107);
    }
    EXPECT_THAT(this->game->log(), Contains(HasSubstr("could not be written")));
    EXPECT_EQ(this->savedText(), before);
    EXPECT_FALSE(fs::exists(this->slotFile() + ".tmp"));

    // The obstacle is gone by now, so the 107 held in memory can reach the disk, where the next
    // boot finds it.
    pl::shout(msg::SaveProfile);
    EXPECT_EQ(this->bootWithProfile().getLoot(), 107);
}

} // namespace
