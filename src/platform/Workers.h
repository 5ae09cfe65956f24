#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// A few threads that take slow work off the main one.
class Workers {
public:
    using Task = std::function<void()>;

    /// `wake` is called on a worker's thread whenever it has finished something. Work that throws is told of on
    /// standard error and counts as finished.
    explicit Workers(Task wake);

    void start(Task work, Task done);

    /// The `done` of all work that has finished since the last call.
    std::vector<Task> takeFinished();

private:
    struct Job {
        Task work;
        Task done;
    };

    void serve(const std::stop_token& stop);

    Task wake_;
    std::mutex mutex_;
    std::condition_variable_any jobArrived_;
    std::deque<Job> waiting_;
    std::vector<Task> finished_;
    std::vector<std::jthread> threads_;
};

} // namespace platform
