#include "platform/Arena.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace platform {
namespace {

struct Block {
    unsigned char* memory;
    std::size_t size;
    unsigned char fill;
};

Block take(std::size_t size, unsigned char fill)
{
    auto* memory = static_cast<unsigned char*>(arena::allocate(size));
    std::memset(memory, fill, size);
    return {memory, size, fill};
}

bool intact(const Block& block)
{
    for (std::size_t i = 0; i < block.size; ++i)
        if (block.memory[i] != block.fill)
            return false;
    return true;
}

/// Random sizes on both sides of the largest that the blocks serve, freed and asked for again in a random order: a
/// free list that hands out space twice, or space that overlaps a neighbour, shows as a block whose bytes changed.
void churn(unsigned seed, int rounds)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> size(1, 5000);
    std::vector<Block> live;
    for (int round = 0; round < rounds; ++round) {
        if (!live.empty() && random() % 3 == 0) {
            const std::size_t victim = random() % live.size();
            ASSERT_TRUE(intact(live[victim])) << "round " << round;
            arena::release(live[victim].memory, live[victim].size);
            live[victim] = live.back();
            live.pop_back();
        } else {
            live.push_back(take(size(random), static_cast<unsigned char>(random())));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(live.back().memory) % 16, 0U);
        }
    }
    for (const Block& block : live) {
        EXPECT_TRUE(intact(block));
        arena::release(block.memory, block.size);
    }
}

TEST(Arena, HandsOutSpaceThatNoOtherLiveBlockShares)
{
    churn(7, 20'000);
}

TEST(Arena, ServesSeveralThreadsAtOnce)
{
    std::vector<std::thread> threads;
    for (unsigned seed = 1; seed <= 4; ++seed)
        threads.emplace_back(churn, seed, 5'000);
    for (std::thread& thread : threads)
        thread.join();
}

TEST(Arena, GivesFreedSpaceToTheNextObjectOfItsSize)
{
    void* first = arena::allocate(200);
    arena::release(first, 200);
    void* second = arena::allocate(200);
    // Builds that check memory hand everything to the ordinary allocator, which promises no such thing.
    if (arena::allocations() > 0) {
        EXPECT_EQ(second, first);
    }
    arena::release(second, 200);
}

// What makes a pass over a crowd quick: its members lie in order, however other sizes are asked for between them.
TEST(Arena, LaysObjectsOfOneSizeSideBySide)
{
    constexpr std::size_t size = 200;
    constexpr int count = 500;
    // Space freed by the other tests is given out first, wherever it lies.
    std::vector<void*> earlier;
    for (int i = 0; i < 2 * count; ++i)
        earlier.push_back(arena::allocate(size));
    std::vector<void*> crowd;
    std::vector<void*> others;
    for (int i = 0; i < count; ++i) {
        crowd.push_back(arena::allocate(size));
        others.push_back(arena::allocate(48 + 16 * (i % 7)));
    }
    int beside = 0;
    for (int i = 1; i < count; ++i)
        beside += static_cast<char*>(crowd[i]) - static_cast<char*>(crowd[i - 1]) == 208;
    if (arena::allocations() > 0) {
        EXPECT_GE(beside, count * 9 / 10);
    }
    for (void* memory : earlier)
        arena::release(memory, size);
    for (int i = 0; i < count; ++i) {
        arena::release(crowd[i], size);
        arena::release(others[i], 48 + 16 * (i % 7));
    }
}

} // namespace
} // namespace platform
