#pragma once

#include <functional>
#include <memory>

namespace platform {

/// Milliseconds since the host started, or 0 without a host.
double now();

/// Sets what runs after every timer tick, display frame, input event and load completion of the current host.
void setAfterEvent(std::function<void()> hook);

/// Calls a function once in every period for as long as it exists. A tick that comes late is not made up for.
/// It may be destroyed inside its own call.
class Timer {
public:
    Timer(double periodMs, std::function<void()> onTick);
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    /// The next tick comes one new period from now.
    void setPeriod(double periodMs);

private:
    friend class EventLoop;

    struct Schedule {
        std::function<void()> onTick;
        double periodMs = 0;
        double originMs = 0;
        double ticks = 0;

        // Multiplied rather than summed, so that rounding errors do not pile up over a long game.
        double dueMs() const { return originMs + (ticks + 1) * periodMs; }
    };

    std::shared_ptr<Schedule> schedule_;
};

} // namespace platform
