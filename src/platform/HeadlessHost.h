#pragma once

#include "platform/EventLoop.h"

namespace platform {

/// Runs the game without a display on a simulated clock.
class HeadlessHost {
public:
    HeadlessHost();

    /// Lets `ms` pass, giving every timer and posted event its turn at exactly its time.
    void advance(double ms);

    /// Lets `ms` pass without any turn, as when the program is suspended.
    void stall(double ms) { nowMs_ += ms; }

private:
    double nowMs_ = 0;
    EventLoop loop_;
};

} // namespace platform
