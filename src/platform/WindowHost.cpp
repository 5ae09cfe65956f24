#include "platform/WindowHost.h"

#include "platform/Random.h"
#include "platform/Workers.h"
#include "platform/display/ImageFormats.h"
#include "platform/sdl/Speaker.h"
#include "platform/sdl/Window.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include <sys/stat.h>

namespace platform {

namespace {

constexpr double longestSleepMs = 1000;
/// Long enough for a pause menu to open or a curtain to rise.
constexpr double backgroundDrawingMs = 3000;
constexpr double restingSleepMs = 100;

std::function<double()> startRealClock()
{
    using Clock = std::chrono::steady_clock;
    return [start = Clock::now()] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
}

/// Where the user's programs keep their files. A value that is not an absolute path counts as unset, so that the saves
/// never depend on the folder the game was started from, nor land at the root of the file system.
std::string userDataFolder()
{
    const auto absolute = [](const char* path) { return path && path[0] == '/'; };
    if (const char* data = std::getenv("XDG_DATA_HOME"); absolute(data))
        return data;
    if (const char* home = std::getenv("HOME"); absolute(home))
        return std::string(home) + "/.local/share";
    return "";
}

/// Makes each missing folder of the path, for the user alone.
std::error_code makeFolders(const std::filesystem::path& path)
{
    std::filesystem::path made;
    for (const auto& part : path) {
        made /= part;
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return {errno, std::generic_category()};
    }
    std::error_code error;
    return std::filesystem::is_directory(path, error) || error ? error : make_error_code(std::errc::not_a_directory);
}

/// The folder of the saves, held against other copies of the game; empty if the user has none that can be written.
FolderLock lockedSaveFolder(const WindowOptions& options)
{
    const std::string data = userDataFolder();
    if (data.empty()) {
        printError("nothing will be saved: neither XDG_DATA_HOME nor HOME names a folder");
        return {};
    }
    const std::string folder = data + "/" + options.organisation + "/" + options.application;
    if (const auto error = makeFolders(folder)) {
        printError(fmt::format("nothing will be saved: {}: {}", folder, error.message()));
        return {};
    }
    return FolderLock(folder);
}

void wakeMainThread()
{
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

} // namespace

WindowHost::WindowHost(const WindowOptions& options) : WindowHost(options, lockedSaveFolder(options)) {}

WindowHost::WindowHost(const WindowOptions& options, FolderLock saves)
    : WindowHost(std::move(saves), std::make_unique<Window>(options.title, options.width, options.height))
{
}

WindowHost::WindowHost(FolderLock saves, std::unique_ptr<Window> window)
    : Host({.clock = startRealClock(),
            .width = window->pixelSize().x,
            .height = window->pixelSize().y,
            .device = window->deviceFacts(),
            .saveFolder = saves.folder()}),
      saves_(std::move(saves)), window_(std::move(window)), speaker_(std::make_unique<Speaker>()),
      workers_(std::make_unique<Workers>(wakeMainThread))
{
    seedRandom(std::random_device()());
    if (stores().keepsNothing())
        warnOfStore(StoreTrouble::notKept, "there is no folder for the saves, so nothing will be kept");
    // Unlocked, another copy could play on the same saves, and one copy's writes would undo the other's.
    if (const std::string& trouble = saves_.trouble(); !trouble.empty()) {
        stores().stopKeeping(fmt::format("the saves cannot be kept from other copies of the game ({})", trouble));
        warnOfStore(StoreTrouble::unlocked, fmt::format("nothing will be saved: {}", trouble));
        printError(fmt::format("nothing will be saved: {}", trouble));
    }
    audio().setSink(speaker_->sink());
}

WindowHost::~WindowHost()
{
    audio().setSink(nullptr);
}

void WindowHost::run()
{
    bool frameDue = false;
    bool inFront = true;
    const Subscription hooks[] = {enterFrame.connect([&] { frameDue = true; }),
                                  activated.connect([&] { inFront = true; }),
                                  deactivated.connect([&] { inFront = false; })};
    // Restarted after the game's own timers, so that a frame shows the tick that has only just run.
    setFrameRate(frameRate());

    for (running_ = true; running_;) {
        for (auto& done : workers_->takeFinished())
            loop().post(std::move(done));
        runDueEvents();
        // Without a GPU even one frame a second is real work, so in the background an undisturbed window rests.
        const bool resting = !inFront && loop().now() - lastDisturbedMs_ > backgroundDrawingMs;
        if (std::exchange(frameDue, false) && !resting) {
            window_->showHandCursor(input().wantsHandCursor());
            if (draw(window_->renderer())) {
                window_->present();
                ++framesShown_;
            }
        }
        awaitDevices(resting ? restingSleepMs : 0);
    }
}

void WindowHost::runDueEvents()
{
    // Only what is due by now: on a machine too slow for the timers, input and drawing must still get their turn.
    const double startMs = loop().now();
    while (loop().runNextPosted() || (loop().nextDueMs() <= startMs && loop().tickNextTimer())) {
    }
}

void WindowHost::awaitDevices(double shortestSleepMs)
{
    const double sleepMs = std::clamp(std::ceil(loop().nextDueMs() - loop().now()), shortestSleepMs, longestSleepMs);
    SDL_Event event;
    for (int got = SDL_WaitEventTimeout(&event, static_cast<int>(sleepMs)); got; got = SDL_PollEvent(&event)) {
        lastDisturbedMs_ = loop().now();
        if (event.type == SDL_QUIT)
            stop();
        else
            window_->forward(event, *this);
    }
}

void WindowHost::setIcon(std::string_view png)
{
    if (auto pixels = decodeImage(png))
        window_->setIcon(std::move(*pixels));
}

void WindowHost::setKeepAwake(bool on)
{
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void WindowHost::runInBackground(std::function<void()> work, std::function<void()> done)
{
    workers_->start(std::move(work), std::move(done));
}

} // namespace platform
