/*
 * Keeps track of the one current loop, runs posted events one at a time, and ticks whichever timer
 * is due first. Timers are held weakly, so a destroyed Timer drops out by itself.
 */
#include "platform/EventLoop.h"

#include <limits>
#include <stdexcept>

namespace platform {

namespace {
EventLoop* currentLoop = nullptr;
}

EventLoop::EventLoop(std::function<double()> clock) : clock_(std::move(clock))
{
    if (currentLoop)
        throw std::logic_error("only one host can run at a time");
    currentLoop = this;
}

EventLoop::~EventLoop()
{
    currentLoop = nullptr;
}

bool EventLoop::exists()
{
    return currentLoop != nullptr;
}

EventLoop& EventLoop::current()
{
    if (!currentLoop)
        throw std::logic_error("no host is running");
    return *currentLoop;
}

bool EventLoop::runNextPosted()
{
    if (posted_.empty())
        return false;
    const auto event = std::move(posted_.front());
    posted_.pop_front();
    dispatch(event);
    return true;
}

double EventLoop::nextDueMs() const
{
    const auto timer = nextTimer();
    return timer ? timer->dueMs() : std::numeric_limits<double>::infinity();
}

bool EventLoop::tickNextTimer()
{
    std::erase_if(timers_, [](const auto& timer) { return timer.expired(); });
    const auto timer = nextTimer();
    const double time = now();
    if (!timer || timer->dueMs() > time + timeToleranceMs)
        return false;

    ++timer->ticks;
    // A late tick starts a fresh count. With a period of 10 from 0, a first tick at 35 finds 20
    // already past and moves the next to 45, while one at 12 leaves it at 20.
    if (timer->dueMs() <= time + timeToleranceMs) {
        timer->originMs = time;
        timer->ticks = 0;
    }
    // The schedule is already advanced, so onTick may set a new period, and the local pointer
    // keeps the schedule alive if onTick destroys its Timer.
    dispatch(timer->onTick);
    return true;
}

std::shared_ptr<Timer::Schedule> EventLoop::nextTimer() const
{
    std::shared_ptr<Timer::Schedule> first;
    for (const auto& entry : timers_) {
        auto timer = entry.lock();
        if (timer && (!first || timer->dueMs() < first->dueMs() - timeToleranceMs))
            first = std::move(timer);
    }
    return first;
}

Subscription later(std::function<void()> event)
{
    auto callback = std::make_shared<std::function<void()>>(std::move(event));
    // The queue holds only a weak pointer, so dropping the Subscription cancels the event.
    EventLoop::current().post([wanted = std::weak_ptr(callback)] {
        if (const auto run = wanted.lock())
            (*run)();
    });
    return Subscription(std::move(callback));
}

} // namespace platform
