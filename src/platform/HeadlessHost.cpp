#include "platform/HeadlessHost.h"

#include "platform/Random.h"

#include <algorithm>

namespace platform {

HeadlessHost::HeadlessHost() : loop_([this] { return nowMs_; })
{
    seedRandom(1);
}

void HeadlessHost::advance(double ms)
{
    const double endMs = nowMs_ + ms;
    loop_.runPosted();
    while (loop_.nextDueMs() <= endMs + timeToleranceMs) {
        nowMs_ = std::max(nowMs_, loop_.nextDueMs());
        loop_.tickNextTimer();
        loop_.runPosted();
    }
    nowMs_ = std::max(nowMs_, endMs);
}

} // namespace platform
