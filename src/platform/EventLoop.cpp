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

void EventLoop::runPosted()
{
    while (!posted_.empty()) {
        const auto event = std::move(posted_.front());
        posted_.pop_front();
        dispatch(event);
    }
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
    if (timer->dueMs() <= time + timeToleranceMs) {
        timer->originMs = time;
        timer->ticks = 0;
    }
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

} // namespace platform
