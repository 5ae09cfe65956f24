/*
 * Gives the current event loop's time and sets up timers, whose schedules the loop then reads and
 * advances.
 */
#include "platform/Clock.h"

#include "platform/EventLoop.h"

namespace platform {

namespace {
constexpr double shortestPeriodMs = 1;
}

double now()
{
    return EventLoop::exists() ? EventLoop::current().now() : 0;
}

void setAfterEvent(std::function<void()> hook)
{
    if (EventLoop::exists())
        EventLoop::current().setAfterEvent(std::move(hook));
}

Timer::Timer(double periodMs, std::function<void()> onTick)
    : schedule_(std::make_shared<Schedule>(Schedule{std::move(onTick)}))
{
    setPeriod(periodMs);
    EventLoop::current().add(*this);
}

void Timer::setPeriod(double periodMs)
{
    // A period of 0, a negative one or NaN becomes 1 ms, so the due time keeps moving forward.
    schedule_->periodMs = periodMs >= shortestPeriodMs ? periodMs : shortestPeriodMs;
    schedule_->originMs = now();
    schedule_->ticks = 0;
}

} // namespace platform
