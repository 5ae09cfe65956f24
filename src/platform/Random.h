#pragma once

#include <cstdint>
#include <functional>

namespace platform {

/// The next number of the game's one random sequence, from 0 up to but not including 1.
double random();

/// Restarts the sequence and drops any replacement. A seed gives the same numbers on every machine.
void seedRandom(std::uint64_t seed);

/// Draws from `source` instead, until the next seeding.
void replaceRandom(std::function<double()> source);

/// While one lives, the sequence yields what it would have yielded anyway, and once it is gone the sequence carries
/// on as though nothing had been drawn meanwhile. For draws whose results are thrown away.
class RandomAside {
public:
    RandomAside();
    ~RandomAside();
    RandomAside(const RandomAside&) = delete;
    RandomAside& operator=(const RandomAside&) = delete;
};

} // namespace platform
