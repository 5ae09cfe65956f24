/*
 * Runs queued jobs on a few threads and collects each `done` for `takeFinished`, whose caller must
 * run it, as nothing here does. One mutex guards both lists.
 */
#include "platform/Workers.h"

#include "platform/Process.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace platform {

namespace {

/// A job that throws is told of and ends there; its `done` still comes, and the program goes on.
void runWork(const Workers::Task& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        printError(std::string("a job in the background failed: ") + error.what());
    } catch (...) {
        printError("a job in the background failed");
    }
}

} // namespace

Workers::Workers(Task wake) : wake_(std::move(wake))
{
    // The hardware count is 0 when unknown, which gives one thread; 6 gives 3 and 16 gives 4.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    for (unsigned i = 0; i < count; ++i)
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

void Workers::start(Task work, Task done)
{
    const std::scoped_lock lock(mutex_);
    waiting_.push_back({std::move(work), std::move(done)});
    jobArrived_.notify_one();
}

std::vector<Workers::Task> Workers::takeFinished()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

void Workers::serve(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    // After a stop request the wait still answers true while jobs are waiting; the second test
    // leaves those unrun.
    while (jobArrived_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        runWork(job.work);
        lock.lock();
        finished_.push_back(std::move(job.done));
        // The lock is still held, so `wake_` must not call `start` or `takeFinished`, which would
        // deadlock.
        wake_();
    }
}

} // namespace platform
