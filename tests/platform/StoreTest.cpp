/*
 * Writes, damages and reopens JSON stores in a temporary folder to check that a save is either
 * kept whole or its trouble reported. Data goes from data() through flush to a file named after
 * the store, and afterRestart reads it back through a second StoreFolder, so it sees the disk and
 * not the running store. Text that cannot be parsed is renamed out of the way, while a file that
 * cannot be opened is left alone and blocks writing. Warnings from both folders land in the
 * fixture's list. FullDisk and NoFreeFiles cause their failures while they are in scope.
 */
#include "platform/Files.h"
#include "platform/HeadlessHost.h"
#include "platform/Process.h"
#include "platform/TemporaryFolder.h"
#include "support/FullDisk.h"
#include "support/Unreadable.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// What the program prints on standard error while it lasts. A pipe, since on a full disk no file can hold it.
struct StandardError {
    StandardError()
    {
        if (pipe(ends) != 0)
            throw std::runtime_error("no pipe");
        saved = dup(STDERR_FILENO);
        dup2(ends[1], STDERR_FILENO);
    }
    // To be called once: it ends the capture and closes the descriptors. The write end has two
    // holders, STDERR_FILENO and ends[1], and both must be gone before the read, or a capture with
    // nothing printed would wait for ever. The single read takes up to 65,536 bytes, and a failed
    // one, -1, becomes an empty text.
    std::string printed()
    {
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(ends[1]);
        std::string text(1 << 16, '\0');
        const ssize_t got = read(ends[0], text.data(), text.size());
        text.resize(std::size_t(std::max<ssize_t>(got, 0)));
        close(ends[0]);
        close(saved);
        return text;
    }
    int ends[2]{};
    int saved = -1;
};

// saves stands before host, which takes its path while being built, and warnings before hook,
// whose callback fills it. afterRestart returns a copy, because the StoreFolder it reads through
// ends with the statement.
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
    // The file goes behind the store's back, and the next flush has the same data as the last: it
    // must report success without writing, so the folder stays empty.
    ASSERT_TRUE(fs::remove(saves / "profile.json"));

    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(fs::is_empty(saves.path()));
}

TEST_F(Stores, ARefusedWriteKeepsTheOldFileAndIsMadeUpForLater)
{
    Store& store = host.stores().open("profile");
    store.data()["gold"] = 1;
    store.flush();

    store.data()["gold"] = 2;
    {
        const FullDisk full;
        EXPECT_FALSE(store.flush());
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("could not be written")));
    EXPECT_EQ(afterRestart("profile")["gold"], 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(saves.path()), {}), 1) << "nothing is left half written";

    // Nothing was changed since the refusal, so this writes only if the failed flush left the
    // change pending.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(afterRestart("profile")["gold"], 2);
}

TEST_F(Stores, EveryTroubleReachesStandardErrorAndIsRemembered)
{
    saves.write("damaged.json", "{");
    EXPECT_FALSE(host.hadStoreTrouble(StoreTrouble::setAside));
    StandardError standardError;
    host.stores().open("damaged");
    Store& store = host.stores().open("profile");
    store.data()["gold"] = 1;
    {
        const FullDisk full;
        store.flush();
    }
    const std::string printed = standardError.printed();

    EXPECT_THAT(printed, HasSubstr("damaged.json is unreadable"));
    EXPECT_THAT(printed, HasSubstr("profile.json could not be written"));
    EXPECT_TRUE(host.hadStoreTrouble(StoreTrouble::setAside));
    EXPECT_TRUE(host.hadStoreTrouble(StoreTrouble::notKept));
}

TEST_F(Stores, TroubleIsToldToTheGameWhenStandardErrorCannotTakeTheLine)
{
    prepareProcess(); // as the game does, so that a pipe without a reader fails a write instead of ending the program
    const TemporaryFolder elsewhere;
    const auto closed = [] { close(STDERR_FILENO); };
    const auto onTheFullDisk = [&] {
        const int file = open((elsewhere / "errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDERR_FILENO);
        close(file);
    };
    const auto intoAPipeWithoutReader = [] {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"closed", closed},
        {"on the full disk", onTheFullDisk},
        {"into a pipe without reader", intoAPipeWithoutReader}};
    for (const auto& [what, redirect] : cases) {
        SCOPED_TRACE(what);
        warnings.clear();
        Store& store = host.stores().open(what);
        store.data()["gold"] = 1;
        const int saved = dup(STDERR_FILENO);
        // Starts as true, so that the check below passes only on flush's own answer.
        bool flushed = true;
        {
            const FullDisk full;
            redirect();
            EXPECT_NO_THROW(flushed = store.flush());
            dup2(saved, STDERR_FILENO);
        }
        close(saved);
        EXPECT_FALSE(flushed);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("could not be written")));
    }
}

TEST_F(Stores, AFileFarLargerThanAnySaveIsSetAsideUnread)
{
    for (const std::uintmax_t size : {std::uintmax_t(2) << 30, std::uintmax_t(100) << 30}) {
        warnings.clear();
        const std::string name = fmt::format("huge{}", size);
        std::ofstream(saves / (name + ".json")) << "{}";
        // Growing a file this way usually leaves a hole, so 100 GiB takes hardly any disk space.
        // The first size, 2,147,483,648, is one more than a signed 32-bit integer holds.
        fs::resize_file(saves / (name + ".json"), size);

        EXPECT_EQ(afterRestart(name), nlohmann::json::object());
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("set aside")));
        EXPECT_EQ(fs::file_size(saves / (name + ".json.unreadable")), size);
        EXPECT_LT(memoryInUse(), std::size_t(1) << 30);
    }
    EXPECT_FALSE(readPath(saves / fmt::format("huge{}.json.unreadable", std::uintmax_t(100) << 30)));
}

TEST_F(Stores, AWriteNeverFollowsALinkPlantedInTheFolder)
{
    const std::string precious = saves / "precious";
    saves.write("precious", "keep me");
    fs::create_symlink(precious, saves / "profile.json.tmp");
    // Occupies a thousand temporary names that carry this process's id, besides the plain one
    // above.
    for (int number = 0; number < 1000; ++number)
        fs::create_symlink(precious, saves / fmt::format("profile.json.{}-{}.tmp", getpid(), number));

    for (int gold = 1; gold <= 3; ++gold) {
        Store& store = host.stores().open("profile");
        store.data()["gold"] = gold;
        // A flush may find a free name or give up; only a claimed success is held to its word.
        if (store.flush()) {
            EXPECT_EQ(afterRestart("profile")["gold"], gold);
        }
    }
    EXPECT_EQ(*readPath(precious), "keep me");
    // Opening a folder anew clears leftover temporary files, as afterRestart does after each
    // successful flush, but a link under such a name stays.
    EXPECT_TRUE(fs::is_symlink(saves / "profile.json.tmp"));
}

TEST_F(Stores, WritesCutShortByAnEndedProgramAreClearedAtTheNextStart)
{
    // No process runs as 999999999, which is beyond the ids Linux hands out, so that file is
    // abandoned. Process 1 is always there, so the file marked 1-0 in the next list may still be
    // in use.
    const std::vector<std::string> abandoned{"a_profile1.json.tmp", "a_profile1.json.999999999-7.tmp"};
    const std::vector<std::string> kept{"a_profile1.json.1-0.tmp", "a_profile1.json.unreadable", "notes.tmp",
                                        "a_profile1.json"};
    for (const auto& name : abandoned)
        saves.write(name, "{\"gold\"");
    for (const auto& name : kept)
        saves.write(name, "{}");
    fs::create_directory(saves / "folder.json.tmp");

    const StoreFolder restarted(saves.path());

    for (const auto& name : abandoned)
        EXPECT_FALSE(fs::exists(saves / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(saves / name)) << name << " is another's or no temporary file";
    EXPECT_TRUE(fs::is_directory(saves / "folder.json.tmp"));
}

TEST_F(Stores, AnUnreadableOneIsSetAsideAndStartsEmpty)
{
    saves.write("profile.json", R"({"gold": 1)");
    // The plain name is taken, so the damaged file must become .unreadable2 and leave the earlier
    // one as it was.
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
    // Well-formed JSON, but 200,001 containers deep with the outer object. Code that walks it by
    // recursion would need a stack frame for each.
    constexpr std::size_t depth = 200'000;
    saves.write("profile.json", R"({"gold": )" + std::string(depth, '[') + std::string(depth, ']') + "}");

    EXPECT_EQ(afterRestart("profile"), nlohmann::json::object());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("set aside")));
}

TEST_F(Stores, NoNameReachesOutsideTheFolderOrIntoAnotherStore)
{
    // If a slash were written as %2F and the percent sign left alone, a/b and a%2Fb would share a
    // file, and the count below would be one short.
    const std::vector<std::string> names{"../up", "/etc/root", "..", "a/b", "a%2Fb", ""};
    for (const std::string& name : names) {
        host.stores().open(name).data()["name"] = name;
        // open has to give back the same store as on the line before, or the name set there would
        // be lost.
        EXPECT_TRUE(host.stores().open(name).flush());
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(saves.path()), {}), std::ssize(names));
    for (const std::string& name : names)
        EXPECT_EQ(afterRestart(name)["name"], name);
}

TEST_F(Stores, OneThatCannotBeReadForAnyCauseButItsTextIsLeftAsItIsAndNeverWritten)
{
    saves.write("profile.json", R"({"gold": 5})");
    fs::create_directory(saves / "folder.json");
    saves.write("folder.json/inside", "x");
    // An ordinary open for reading would wait here until a writer came, so the store must turn a
    // pipe down without waiting.
    mkfifo((saves / "pipe.json").c_str(), 0644);
    const auto before = [&] {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(saves.path()))
            names.push_back(file.path().filename());
        return names;
    }();
    // The content is unknown, so writing would destroy it: data() is an empty object that can
    // still be changed, but flush and clear both refuse.
    const auto triedAndRefused = [&](const std::string& name) {
        Store& store = host.stores().open(name);
        EXPECT_TRUE(store.couldNotRead());
        EXPECT_FALSE(store.wasSetAside());
        EXPECT_EQ(store.data(), nlohmann::json::object());
        store.data()["gold"] = 1;
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.clear()) << "the file is still there";
    };
    // First where files can be opened: the undefined behaviour sanitizer needs one to check a type the first time.
    for (const char* name : {"folder", "pipe"}) {
        SCOPED_TRACE(name);
        triedAndRefused(name);
    }
    {
        SCOPED_TRACE("too few descriptors");
        const NoFreeFiles none;
        triedAndRefused("profile");
    }
    EXPECT_TRUE(whereItMayNotBeRead(saves / "profile.json", [&] {
        // A new StoreFolder, since the host's already holds a profile store that failed to read.
        StoreFolder stores(saves.path());
        const Store& store = stores.open("profile");
        EXPECT_TRUE(store.couldNotRead());
    }));

    EXPECT_THAT(warnings, Contains(HasSubstr("profile.json cannot be read (Too many open files)")));
    EXPECT_THAT(warnings, Contains(HasSubstr("profile.json is not written, since it could not be read")));
    EXPECT_TRUE(host.hadStoreTrouble(StoreTrouble::cannotRead));
    EXPECT_FALSE(host.hadStoreTrouble(StoreTrouble::setAside));
    EXPECT_EQ(*readPath(saves / "profile.json"), R"({"gold": 5})");
    EXPECT_EQ(*readPath(saves / "folder.json/inside"), "x");
    EXPECT_EQ(afterRestart("profile")["gold"], 5);
    std::vector<std::string> after;
    for (const auto& file : fs::directory_iterator(saves.path()))
        after.push_back(file.path().filename());
    EXPECT_THAT(after, UnorderedElementsAreArray(before));
}

TEST_F(Stores, OnceTheyStopKeepingNothingIsWrittenNorSetAside)
{
    saves.write("profile.json", R"({"gold": 5})");
    saves.write("damaged.json", "{");
    Store& opened = host.stores().open("profile");
    // From here on the stores only read. profile was opened before, new and damaged come after,
    // and all three must leave the disk as it is.
    host.stores().stopKeeping("another copy may be playing");
    Store& later = host.stores().open("new");
    Store& damaged = host.stores().open("damaged");
    for (Store* store : {&opened, &later}) {
        store->data()["gold"] = 6;
        EXPECT_FALSE(store->flush());
        EXPECT_FALSE(store->keepAside(".kept", "wanted elsewhere"));
    }
    // True although the file was not moved: it tells of the damage, while the trouble that is
    // remembered is leftDamaged.
    EXPECT_TRUE(damaged.wasSetAside());
    EXPECT_TRUE(host.hadStoreTrouble(StoreTrouble::leftDamaged));
    EXPECT_FALSE(host.hadStoreTrouble(StoreTrouble::setAside)) << "it was not moved";
    EXPECT_FALSE(damaged.clear());
    EXPECT_THAT(warnings, Contains(HasSubstr("new.json is not written, since another copy may be playing")));
    EXPECT_EQ(std::distance(fs::directory_iterator(saves.path()), {}), 2);
    EXPECT_EQ(*readPath(saves / "profile.json"), R"({"gold": 5})");
    EXPECT_EQ(*readPath(saves / "damaged.json"), "{");
}

TEST_F(Stores, ManySmallObjectsAreReadInTimeThatGrowsWithTheFile)
{
    for (const int count : {300'000, 1'000'000}) {
        std::string text = R"({"gold": 1, "junk": [{})";
        for (int i = 1; i < count; ++i)
            text += ",{}";
        text += "]}";
        const std::string name = fmt::format("objects{}", count);
        saves.write(name + ".json", text);

        const auto started = std::chrono::steady_clock::now();
        const nlohmann::json read = afterRestart(name);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("%d small objects (%zu bytes) read in %.3f s\n", count, text.size(), took.count());
        EXPECT_EQ(read["junk"].size(), std::size_t(count));
        // 3.3 times the objects get 5 times the time. Reading whose time grew with the square of
        // the count would need about 11 times as long.
        EXPECT_LT(took.count(), count < 1'000'000 ? 2 : 10);
    }
}

TEST_F(Stores, TheDepthLimitCountsTheContainersAroundEachValueButNoBracketInAText)
{
    // Doubled braces come out of fmt as single ones, so around(2, "1") gives {"gold": [[1]]}: two
    // arrays and one object around the value.
    const auto around = [](int arrays, std::string_view inner) {
        return fmt::format(R"({{"gold": {}{}{}}})", std::string(arrays, '['), inner, std::string(arrays, ']'));
    };
    // The limit is 64 containers around a value: 63 arrays and the object are read, 64 arrays and
    // the object are not. The inner {} within 63 arrays has 64 around it and passes, but a key in
    // it puts its value under 65. The last case holds 500 brackets in each of two texts, an
    // escaped quote and a key that ends in an escaped backslash, so the end of each text must be
    // found correctly.
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {around(63, "1"), true},
        {around(64, "1"), false},
        {around(64, ""), true},
        {around(65, ""), false},
        {around(63, R"({})"), true},
        {around(63, R"({"key": 1})"), false},
        {fmt::format(R"({{"a": "{}", "b": "\"{}", "c\\": 1}})", std::string(500, '['), std::string(500, '{')), true},
    };
    for (const auto& [text, read] : cases) {
        SCOPED_TRACE(text.substr(0, 120));
        warnings.clear();
        saves.write("profile.json", text);
        // The parse here sets no depth limit and yields the whole value. A store that was set
        // aside is an empty object and differs from it.
        EXPECT_EQ(afterRestart("profile") == nlohmann::json::parse(text), read);
        EXPECT_THAT(warnings, SizeIs(read ? 0 : 1));
        fs::remove(saves / "profile.json.unreadable");
    }
}

TEST_F(Stores, ANumberTooLargeForTheReaderReadsAsTheLargestThereIs)
{
    constexpr double largest = std::numeric_limits<double>::max();
    // A double ends near 1.8e308, so 1e400, -1E+999 and the integer of 400 nines go to the largest
    // value of their sign. 1e-400 is too small and becomes 0, and the quoted 1e400 stays a text.
    saves.write("profile.json", R"({"gold": 1e400, "debt": -1E+999, "dust": 1e-400, "note": "1e400", "list": [)" +
                                    std::string(400, '9') + R"(, 2]})");
    const nlohmann::json read = afterRestart("profile");
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_EQ(read["gold"], largest);
    EXPECT_EQ(read["debt"], -largest);
    EXPECT_EQ(read["dust"], 0.0);
    EXPECT_EQ(read["note"], "1e400");
    // fmt prints digits that read back as the same double, so the comparison is exact.
    EXPECT_EQ(read["list"], nlohmann::json::parse(fmt::format("[{}, 2]", largest)));
}

TEST_F(Stores, OnlyATokenThatTheJsonGrammarTakesWholeIsReadAsTheLargestNumber)
{
    constexpr double largest = std::numeric_limits<double>::max();
    // 0.1e400 is 1e399, still too large for a double. As for the refused ones, JSON allows no zero
    // before another digit, wants a digit after a point and after an exponent's sign, and takes
    // one exponent at most.
    const struct {
        std::string_view token;
        bool read;
    } cases[] = {
        {"1e400", true},   {"-2.5E+999", true}, {"0.1e400", true},  {"1e400x", false}, {"01e400", false},
        {"1.e400", false}, {"-01e999", false},  {"1e400e1", false}, {"1e400-", false}, {"1e+", false},
    };
    for (const auto& [token, read] : cases) {
        SCOPED_TRACE(token);
        warnings.clear();
        const std::string text = fmt::format(R"({{"gold": {}}})", token);
        saves.write("profile.json", text);
        const nlohmann::json record = afterRestart("profile");
        if (read) {
            EXPECT_THAT(warnings, IsEmpty());
            EXPECT_EQ(std::abs(record.value("gold", 0.0)), largest);
        } else {
            EXPECT_THAT(warnings, ElementsAre(HasSubstr("set aside"))) << "a damaged file, not a number";
            const auto aside = readPath(saves / "profile.json.unreadable");
            EXPECT_TRUE(aside && *aside == text);
            // Otherwise the next damaged file would become .unreadable2, and the check above would
            // read an old one.
            fs::remove(saves / "profile.json.unreadable");
        }
    }
}

} // namespace
} // namespace platform
