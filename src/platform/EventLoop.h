#pragma once

#include "platform/Clock.h"
#include "platform/Signal.h"

#include <deque>
#include <vector>

namespace platform {

/// Gives timers and posted events their turns on the main thread, one at a time. The host owns the one loop and
/// lends it a clock, real or simulated.
class EventLoop {
public:
    explicit EventLoop(std::function<double()> clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    static bool exists();
    static EventLoop& current();

    double now() const { return clock_(); }
    void setAfterEvent(std::function<void()> hook) { afterEvent_ = std::move(hook); }
    void add(const Timer& timer) { timers_.push_back(timer.schedule_); }

    /// Queues `event` for a later turn.
    void post(std::function<void()> event) { posted_.push_back(std::move(event)); }

    /// Runs `event` now as a turn of its own.
    template <class Event>
    void dispatch(Event&& event)
    {
        event();
        if (afterEvent_)
            afterEvent_();
    }

    /// Runs the oldest posted event, if there is one.
    bool runNextPosted();

    /// When the next timer is due; infinity without timers.
    double nextDueMs() const;

    /// Ticks the timer that is due first, if its time has come. Of two that are due together the older goes first.
    bool tickNextTimer();

private:
    std::shared_ptr<Timer::Schedule> nextTimer() const;

    std::function<double()> clock_;
    std::function<void()> afterEvent_;
    std::vector<std::weak_ptr<Timer::Schedule>> timers_;
    std::deque<std::function<void()>> posted_;
};

/// Runs `event` on a later turn of the current loop, unless the subscription is gone by then.
Subscription later(std::function<void()> event);

/// Times closer than this count as the same instant: three periods of 1000/30 ms do not add up to 100 exactly.
inline constexpr double timeToleranceMs = 1e-6;

} // namespace platform
