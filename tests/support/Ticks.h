#pragma once

#include "platform/HeadlessHost.h"
#include "playloom/core/plTime.h"

#include <functional>

namespace ticks {

/// Lets time pass to the next tick of the update clock, and stops right after it.
inline void next(platform::HeadlessHost& host)
{
    const double last = plTime::lastTickMs();
    host.advanceUntil([&] { return plTime::lastTickMs() != last; }, 2 * plTime::tickMs);
}

/// Lets the clock tick until `done` holds after a tick, and answers on which tick from now that was, or 0 when it
/// does not within `most` ticks.
inline int until(platform::HeadlessHost& host, const std::function<bool()>& done, int most = 1000)
{
    for (int tick = 1; tick <= most; ++tick) {
        next(host);
        if (done())
            return tick;
    }
    return 0;
}

} // namespace ticks
