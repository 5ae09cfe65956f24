#include "platform/WindowHost.h"

#include "platform/Random.h"
#include "platform/Workers.h"
#include "platform/display/ImageFormats.h"
#include "platform/sdl/Speaker.h"
#include "platform/sdl/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <utility>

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

/// Empty if the user has no folder that can be written.
std::string saveFolderFor(const WindowOptions& options)
{
    const std::unique_ptr<char, decltype(&SDL_free)> path(
        SDL_GetPrefPath(options.organisation.c_str(), options.application.c_str()), SDL_free);
    if (!path)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "nothing will be saved: %s", SDL_GetError());
    return path ? path.get() : "";
}

void wakeMainThread()
{
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

} // namespace

WindowHost::WindowHost(const WindowOptions& options)
    : WindowHost(options, std::make_unique<Window>(options.title, options.width, options.height))
{
}

WindowHost::WindowHost(const WindowOptions& options, std::unique_ptr<Window> window)
    : Host({.clock = startRealClock(),
            .width = window->pixelSize().x,
            .height = window->pixelSize().y,
            .device = window->deviceFacts(),
            .saveFolder = saveFolderFor(options)}),
      window_(std::move(window)), speaker_(std::make_unique<Speaker>()),
      workers_(std::make_unique<Workers>(wakeMainThread))
{
    seedRandom(std::random_device()());
    if (stores().keepsNothing())
        warnOfStore(StoreTrouble::notKept, "there is no folder for the saves, so nothing will be kept");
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
