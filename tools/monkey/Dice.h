#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace monkey {

/// The monkey's own chance, apart from the game's. A seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    /// Both ends included.
    int between(int least, int most) { return least + static_cast<int>(engine_() % (most - least + 1)); }
    bool oneIn(int count) { return between(1, count) == 1; }

    template <class Range>
    auto anyOf(const Range& choices)
    {
        return choices[engine_() % std::size(choices)];
    }

private:
    std::mt19937_64 engine_;
};

} // namespace monkey
