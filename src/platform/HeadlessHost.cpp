/*
 * Drives the event loop by hand on a clock that is a plain number. Each pass runs one posted event
 * or, when none waits, moves the clock to the next due time and ticks one timer. Background work
 * becomes a posted event, so it runs inside the same loop.
 */
#include "platform/HeadlessHost.h"

#include "platform/Random.h"
#include "platform/sdl/OffscreenDisplay.h"

#include <algorithm>

namespace platform {

// The base is built before `nowMs_`, so the number is made first and shared with the clock.
HeadlessHost::HeadlessHost(const HeadlessOptions& options) : HeadlessHost(options, std::make_shared<double>(0)) {}

HeadlessHost::HeadlessHost(const HeadlessOptions& options, std::shared_ptr<double> nowMs)
    : Host({.clock = [nowMs] { return *nowMs; },
            .width = options.width,
            .height = options.height,
            .device = {.touchScreen = options.touch},
            .dataFolder = options.dataFolder,
            .saveFolder = options.saveFolder}),
      nowMs_(std::move(nowMs)), softwareRenderer_(options.softwareRenderer)
{
    seedRandom(options.seed);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::advance(double ms)
{
    advanceUntil([] { return false; }, ms);
}

bool HeadlessHost::advanceUntil(const std::function<bool()>& done, double timeoutMs)
{
    const double endMs = *nowMs_ + timeoutMs;
    while (!done()) {
        if (loop().runNextPosted())
            continue;
        const double dueMs = loop().nextDueMs();
        // Without timers the due time is infinite, so the clock goes straight to the end. The
        // tolerance lets in a timer due at 100.00000000000001 when the end is 100.
        if (dueMs > endMs + timeToleranceMs) {
            *nowMs_ = std::max(*nowMs_, endMs);
            return false;
        }
        *nowMs_ = std::max(*nowMs_, dueMs);
        // After a stall the timer may be overdue; the clock then stays put instead of running
        // backwards.
        loop().tickNextTimer();
    }
    return true;
}

Pixels HeadlessHost::screenshot()
{
    if (!display_)
        display_ = std::make_unique<OffscreenDisplay>(softwareRenderer_);
    Renderer& renderer = display_->prepare(stage().stageWidth(), stage().stageHeight());
    // Text is sharpened once its size has held for two frames.
    draw(renderer);
    draw(renderer);
    return display_->read();
}

void HeadlessHost::runInBackground(std::function<void()> work, std::function<void()> done)
{
    loop().post([work = std::move(work), done = std::move(done)] {
        work();
        done();
    });
}

} // namespace platform
