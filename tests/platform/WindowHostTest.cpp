/*
 * Runs a window host on SDL's offscreen video driver with an audio driver name that SDL does not
 * know, so neither a display nor a sound device is needed. The environment has to be set before a
 * host is built, and it belongs to the whole process, so each test sets the variables it depends
 * on. Saves go below a temporary folder, which the tests then inspect through the file system. The
 * two tests that call run() end the loop themselves by pushing SDL_QUIT from an enterFrame hook.
 */
#include "platform/WindowHost.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "platform/display/Shape.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using namespace testing;

TEST(WindowHost, ServesDevicesLoadsAndFramesWithoutASoundDeviceUntilItIsClosed)
{
    const TemporaryFolder home;
    home.write("file", "loaded");
    SDL_setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "none such", 1);
    WindowHost host({.organisation = "studio", .application = "game", .width = 640, .height = 480});

    std::vector<std::string> seen;
    const Subscription hooks[] = {
        host.stage().listen(PointerEventType::click, [&](auto& e) { seen.push_back(std::to_string(int(e.stageX))); }),
        host.stage().keyDown.connect([&](int code) { seen.push_back(std::to_string(code)); }),
        loadFile(home / "file", [&](Result<std::string> file) { seen.push_back(*file); }),
        host.enterFrame.connect([&] {
            // Quits once all three entries have come, or when now() passes 20000, so a lost event
            // fails the expectation below instead of leaving run() looping.
            if (SDL_Event quit{SDL_QUIT}; seen.size() == 3 || now() > 20000)
                SDL_PushEvent(&quit);
        }),
    };
    // A press and a release at x = 7 make one click, recorded as "7". The grave key is recorded as
    // 192, the code the stage reports, not SDL's scancode.
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 7}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 7}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_GRAVE}}},
    };
    // The events wait in SDL's queue, which holds its own copies, until run() takes them out.
    std::ranges::for_each(events, [](SDL_Event& event) { SDL_PushEvent(&event); });

    host.run();

    // The file is loaded independently of the input events, so the order of the three entries is
    // left open.
    EXPECT_THAT(seen, UnorderedElementsAre("7", "192", "loaded"));
    EXPECT_TRUE(std::filesystem::is_directory(home / "studio/game"));
}

TEST(WindowHost, WithoutAFolderForTheSavesTellsThatNothingWillBeKept)
{
    const TemporaryFolder home;
    // A plain file stands where the data folder is named, so studio/game cannot be created beneath
    // it.
    home.write("file", "in the way");
    SDL_setenv("XDG_DATA_HOME", (home / "file").c_str(), 1);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "none such", 1);
    const WindowHost host({.organisation = "studio", .application = "game", .width = 64, .height = 48});
    EXPECT_TRUE(host.hadStoreTrouble(StoreTrouble::notKept));
    EXPECT_FALSE(host.hadStoreTrouble(StoreTrouble::setAside));
}

TEST(WindowHost, WhenTheSavesCannotBeLockedItReadsThemButWritesNothingAndSaysSo)
{
    const TemporaryFolder home;
    SDL_setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "none such", 1);
    const std::string saves = home / "studio/game";
    // A folder in the place of the lock file makes locking fail while the saves folder itself
    // stays writable, so the refusal to write can only come from the missing lock.
    std::filesystem::create_directories(saves + "/game.lock");
    home.write("studio/game/profile.json", R"({"gold": 5})");

    WindowHost host({.organisation = "studio", .application = "game", .width = 64, .height = 48});
    EXPECT_TRUE(host.hadStoreTrouble(StoreTrouble::unlocked)) << "told apart from a full disk";
    Store& store = host.stores().open("profile");
    EXPECT_EQ(store.data()["gold"], 5);
    // The change lives in memory alone: flush() returns false and the file on disk still says 5.
    store.data()["gold"] = 6;
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(*readPath(saves + "/profile.json"), R"({"gold": 5})");
    EXPECT_TRUE(std::filesystem::is_empty(saves + "/game.lock"));
}

TEST(WindowHost, KeepsTheSavesUnderTheHomeFolderWhenTheDataFolderNamedIsNoAbsolutePath)
{
    const TemporaryFolder home;
    const TemporaryFolder startedIn;
    // Copied into a string, because setting HOME below may invalidate the pointer that getenv
    // returned.
    const std::string homeBefore = std::getenv("HOME") ? std::getenv("HOME") : "";
    const auto folderBefore = std::filesystem::current_path();
    // A relative data folder would resolve against the current folder, so starting in an empty one
    // makes a stray file visible.
    std::filesystem::current_path(startedIn.path());
    SDL_setenv("HOME", home.path().c_str(), 1);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "none such", 1);
    for (const char* named : {"", "saves", "./"}) {
        SCOPED_TRACE(fmt::format("XDG_DATA_HOME=\"{}\"", named));
        SDL_setenv("XDG_DATA_HOME", named, 1);
        {
            WindowHost host({.organisation = "studio", .application = "game", .width = 64, .height = 48});
            EXPECT_FALSE(host.hadStoreTrouble(StoreTrouble::notKept));
            Store& store = host.stores().open(named);
            store.data()["kept"] = true;
            EXPECT_TRUE(store.flush());
        }
        EXPECT_TRUE(std::filesystem::exists(home / fmt::format(".local/share/studio/game/{}.json", named)));
        EXPECT_TRUE(std::filesystem::is_empty(startedIn.path())) << "nothing lands in the folder it was started from";
    }
    // The current folder and HOME are process-wide, so they are put back for the tests that
    // follow, and before the temporary folders go.
    std::filesystem::current_path(folderBefore);
    SDL_setenv("HOME", homeBefore.c_str(), 1);
}

TEST(WindowHost, ShowsAFrameOnlyWhenSomethingOnItChanged)
{
    const TemporaryFolder home;
    SDL_setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "none such", 1);
    WindowHost host({.organisation = "studio", .application = "game", .width = 64, .height = 48});
    Shape& box = host.stage().createChild<Shape>();
    box.addRect({0, 0, 10, 10}, {.color = 0x336699});

    int frames = 0;
    std::vector<std::size_t> shownBy;
    const Subscription hook = host.enterFrame.connect([&] {
        // The count is noted before the box moves. The tenth entry, shownBy[9], therefore still
        // belongs to the unchanged screen, and the second showing can only appear in later
        // entries.
        shownBy.push_back(host.framesShown());
        if (++frames == 10)
            box.x = 5;
        if (SDL_Event quit{SDL_QUIT}; frames == 20 || now() > 20000)
            SDL_PushEvent(&quit);
    });
    host.run();

    // Fewer entries mean that the time limit ended the run; the assertion also keeps the indexing
    // below within bounds.
    ASSERT_THAT(shownBy, SizeIs(20));
    EXPECT_EQ(shownBy[9], 1u) << "a still screen is drawn once";
    EXPECT_EQ(shownBy.back(), 2u) << "and once more when it changes";
}

} // namespace
} // namespace platform
