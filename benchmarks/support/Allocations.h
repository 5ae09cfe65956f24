#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

/// Reports, as the counter "allocations", how often memory was asked for in an iteration while this was in scope.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& state_;
    std::size_t before_;
};
