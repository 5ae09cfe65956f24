/*
 * Counts calls of the global operator new by replacing it, and lets an AllocationCounter report
 * the difference between its construction and its destruction. The count is kept per thread, so
 * the work of other threads does not show.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

#ifndef __SANITIZE_ADDRESS__
// Left out under the address sanitizer, which brings its own operators; the counter then stays at
// 0.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), before_(allocations) {}

AllocationCounter::~AllocationCounter()
{
    const auto count = static_cast<double>(allocations - before_);
    // Divided by the iterations: 1000 allocations in 500 iterations are reported as 2.
    state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
