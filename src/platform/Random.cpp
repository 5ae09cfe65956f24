#include "platform/Random.h"

#include <random>
#include <vector>

namespace platform {

namespace {
std::mt19937_64 engine;
std::function<double()> replacement;

struct Saved {
    std::mt19937_64 engine;
    std::function<double()> replacement;
};
std::vector<Saved> asides;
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

RandomAside::RandomAside()
{
    asides.push_back({engine, replacement});
}

RandomAside::~RandomAside()
{
    engine = asides.back().engine;
    replacement = std::move(asides.back().replacement);
    asides.pop_back();
}

} // namespace platform
