#include "platform/Files.h"
#include "platform/HeadlessHost.h"
#include "platform/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct Stores : Test {
    nlohmann::json afterRestart(const std::string& name) { return StoreFolder(saves.path()).open(name).data(); }

    TemporaryFolder saves;
    HeadlessHost host{{.saveFolder = saves.path()}};
    std::vector<std::string> warnings;
    Subscription hook = host.warned.connect([this](const std::string& line) { warnings.push_back(line); });
};

TEST_F(Stores, KeepWhatWasFlushedAndNothingElse)
{
    Store& store = host.stores().open("profile");
    store.data()["purse"]["gold"] = 12;
    store.flush();
    store.data()["purse"]["gold"] = 99;
    EXPECT_EQ(afterRestart("profile")["purse"]["gold"], 12);

    store.clear();
    EXPECT_TRUE(afterRestart("profile").empty());
}

TEST_F(Stores, WriteNothingWhenNothingChanged)
{
    Store& store = host.stores().open("profile");
    store.data()["gold"] = 1;
    store.flush();
    ASSERT_TRUE(fs::remove(saves / "profile.json"));

    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(fs::is_empty(saves.path()));
}

TEST_F(Stores, ARefusedWriteKeepsTheOldFileAndIsMadeUpForLater)
{
    Store& store = host.stores().open("profile");
    store.data()["gold"] = 1;
    store.flush();
    fs::create_symlink("/dev/full", saves / "profile.json.tmp");

    store.data()["gold"] = 2;
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(warnings, SizeIs(1));
    EXPECT_EQ(afterRestart("profile")["gold"], 1);

    EXPECT_TRUE(store.flush());
    EXPECT_EQ(afterRestart("profile")["gold"], 2);
}

TEST_F(Stores, AnUnreadableOneIsSetAsideAndStartsEmpty)
{
    saves.write("profile.json", R"({"gold": 1)");
    saves.write("profile.json.unreadable", "an earlier one");

    Store& store = host.stores().open("profile");
    EXPECT_EQ(store.data(), nlohmann::json::object());
    store.data()["gold"] = 0;
    store.flush();

    EXPECT_THAT(warnings, SizeIs(1));
    EXPECT_EQ(*readPath(saves / "profile.json.unreadable"), "an earlier one");
    EXPECT_EQ(*readPath(saves / "profile.json.unreadable2"), R"({"gold": 1)");
}

TEST_F(Stores, OneThatIsNestedWithoutEndCountsAsUnreadable)
{
    constexpr std::size_t depth = 200'000;
    saves.write("profile.json", R"({"gold": )" + std::string(depth, '[') + std::string(depth, ']') + "}");

    EXPECT_EQ(afterRestart("profile"), nlohmann::json::object());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("set aside")));
}

TEST_F(Stores, NoNameReachesOutsideTheFolderOrIntoAnotherStore)
{
    const std::vector<std::string> names{"../up", "/etc/root", "..", "a/b", "a%2Fb", ""};
    for (const std::string& name : names) {
        host.stores().open(name).data()["name"] = name;
        EXPECT_TRUE(host.stores().open(name).flush());
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(saves.path()), {}), std::ssize(names));
    for (const std::string& name : names)
        EXPECT_EQ(afterRestart(name)["name"], name);
}

} // namespace
} // namespace platform
