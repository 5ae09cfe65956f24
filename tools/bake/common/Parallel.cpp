/*
 * Shares numbered jobs among threads, the caller's included, through one atomic counter, and keeps
 * their errors by index until all are done.
 */
#include "common/Parallel.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bake {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                failures[index] = error.what();
            }
        }
    };
    {
        // Destroying the helpers joins them, so the failures are read only after the last job.
        std::vector<std::jthread> helpers;
        // The caller works too: 3 jobs on 8 cores start 2 helpers. An unknown number of cores
        // reads as 0 and leaves the caller alone.
        while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
            helpers.emplace_back(work);
        work();
    }

    std::string report;
    // The empty text of a job that went well is found in any report, so it adds nothing.
    for (const std::string& failure : failures)
        if (report.find(failure) == std::string::npos)
            report += (report.empty() ? "" : "\n") + failure;
    if (!report.empty())
        throw std::runtime_error(report);
}

} // namespace bake
