#include "platform/Random.h"

#include <random>

namespace platform {

namespace {
std::mt19937_64 engine;
std::function<double()> replacement;
} // namespace

double random()
{
    if (replacement)
        return replacement();
    // The standard fixes what the engine yields but not what its distributions make of it.
    return static_cast<double>(engine() >> 11) * 0x1p-53;
}

void seedRandom(std::uint64_t seed)
{
    engine.seed(seed);
    replacement = nullptr;
}

void replaceRandom(std::function<double()> source)
{
    replacement = std::move(source);
}

} // namespace platform
