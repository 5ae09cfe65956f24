/*
 * Runs two timers, each of which measures the time since its last tick and then walks its rosters
 * of callbacks. The update clock walks the updates, then the late updates, and then pools recycled
 * objects; the fixed clock walks a single roster. Nothing ticks by itself before `start`, while
 * `update`, `lateUpdate` and `fixedUpdate` can be called directly and leave the measured times as
 * they are.
 */
#include "playloom/core/plTime.h"

#include "platform/Clock.h"
#include "playloom/core/plAppLocal.h"
#include "playloom/core/plFactory.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double longestTickMs = 500;
constexpr double longestFixedTickMs = 2 * plTime::fixedTickMs;
constexpr int highestFps = 60;

struct Clocks {
    std::optional<platform::Timer> timer;
    std::optional<platform::Timer> fixedTimer;
    double lastTick = 0;
    double lastFixedTick = 0;
    double periodMs = plTime::tickMs;
    double realDeltaT = 0;
    double fixedDeltaT = 0;
    plRoster<plTime::Callback> updates;
    plRoster<plTime::Callback> lateUpdates;
    plRoster<plTime::Callback> fixedUpdates;
};

plAppLocal<Clocks> clocks;

void run(const plRoster<plTime::Callback>& callbacks)
{
    // The roster hands out copies, so a method may add callbacks, and so move the entries, while
    // its own is in use. One added during the walk first runs in the next.
    for (const auto callback : callbacks)
        callback.method(*callback.object);
}

// Moves `lastTime` on to now and returns the gap: from 1000 to 1040 gives 40.
double lap(double& lastTime)
{
    const double now = platform::now();
    return now - std::exchange(lastTime, now);
}

} // namespace

void plTime::start()
{
    reset();
    clocks->timer.emplace(tickMs, tick);
    clocks->fixedTimer.emplace(fixedTickMs, fixedTick);
}

// The first tick after this measures its length from here, not from the tick before.
void plTime::reset()
{
    clocks->lastTick = clocks->lastFixedTick = platform::now();
    deltaT_ = clocks->fixedDeltaT = 0;
}

void plTime::setFps(int ticksPerSecond)
{
    // 0 is raised to 1, a period of 1000 ms; 120 is lowered to 60, a period of about 16.7 ms.
    clocks->periodMs = 1000.0 / std::clamp(ticksPerSecond, 1, highestFps);
    if (clocks->timer)
        clocks->timer->setPeriod(clocks->periodMs);
}

double plTime::realDeltaT()
{
    return clocks->realDeltaT;
}

double plTime::fixedDeltaT()
{
    return clocks->fixedDeltaT;
}

double plTime::instantDeltaT()
{
    return platform::now() - clocks->lastTick;
}

double plTime::lastTickMs()
{
    return clocks->lastTick;
}

double plTime::passedOfNextTickMs()
{
    return ticking_ ? 0 : instantDeltaT();
}

plTicket plTime::addUpdate(Callback callback)
{
    return clocks->updates.add(callback);
}

plTicket plTime::addLateUpdate(Callback callback)
{
    return clocks->lateUpdates.add(callback);
}

plTicket plTime::addFixedUpdate(Callback callback)
{
    return clocks->fixedUpdates.add(callback);
}

void plTime::removeUpdate(plTicket ticket)
{
    clocks->updates.remove(ticket);
}

void plTime::removeLateUpdate(plTicket ticket)
{
    clocks->lateUpdates.remove(ticket);
}

void plTime::removeFixedUpdate(plTicket ticket)
{
    clocks->fixedUpdates.remove(ticket);
}

void plTime::holdUpdate(plTicket ticket, bool held)
{
    clocks->updates.hold(ticket, held);
}

void plTime::holdLateUpdate(plTicket ticket, bool held)
{
    clocks->lateUpdates.hold(ticket, held);
}

void plTime::holdFixedUpdate(plTicket ticket, bool held)
{
    clocks->fixedUpdates.hold(ticket, held);
}

void plTime::update()
{
    run(clocks->updates);
}

void plTime::lateUpdate()
{
    run(clocks->lateUpdates);
}

void plTime::fixedUpdate()
{
    run(clocks->fixedUpdates);
}

void plTime::tick()
{
    clocks->realDeltaT = lap(clocks->lastTick);
    // The times of the ticks carry rounding errors, so two gaps of one period do not subtract to the same length. A
    // tick on time counts exactly one period, so that what moves by the clock does not depend on which ticks of it a
    // pause took; and a gap of 500 ms after fifteen ticks is no stall.
    if (std::abs(clocks->realDeltaT - clocks->periodMs) <= toleranceMs)
        deltaT_ = clocks->periodMs;
    else
        deltaT_ = clocks->realDeltaT > longestTickMs + toleranceMs ? tickMs : clocks->realDeltaT;
    ticking_ = true;
    update();
    lateUpdate();
    // Comes after both walks, so that what they release is pooled in the same tick, but not while
    // they are still calling methods.
    plFactory::poolRecycledObjects();
    ticking_ = false;
}

void plTime::fixedTick()
{
    // A gap of 100 ms counts as about 33.3, and the rest is dropped.
    clocks->fixedDeltaT = std::min(lap(clocks->lastFixedTick), longestFixedTickMs);
    fixedUpdate();
}
