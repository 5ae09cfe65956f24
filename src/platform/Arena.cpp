#include "platform/Arena.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ARENA_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARENA_CHECKED 1
#endif
#endif

namespace {

/// Sizes are rounded up to this, which is also the alignment that every object gets.
constexpr std::size_t grain = 16;
/// Larger objects are rare and go to the ordinary allocator.
constexpr std::size_t largest = 4096;
/// The size of a huge page on most machines. Blocks are made of whole ones.
constexpr std::size_t hugePage = std::size_t{2} << 20;
constexpr std::size_t blockSize = 4 * hugePage;

struct FreeSpace {
    FreeSpace* next;
};

/// Objects of one size are made side by side in runs, so that a crowd of one kind lies together and a pass over it
/// reads memory in order, as the processor can foresee. A size's runs grow as it is asked for, so that a size that is
/// seldom used holds little memory.
constexpr std::size_t firstRun = std::size_t{16} << 10;
constexpr std::size_t longestRun = std::size_t{4} << 20;

struct Space {
    char* next = nullptr;
    char* end = nullptr;
    std::size_t lastRun = 0;

    std::size_t left() const { return static_cast<std::size_t>(end - next); }
    char* take(std::size_t bytes) { return std::exchange(next, next + bytes); }
};

struct State {
    std::mutex mutex;
    std::array<FreeSpace*, largest / grain + 1> freeBySize{};
    std::array<Space, largest / grain + 1> runBySize{};
    Space block;
    std::uint64_t allocations = 0;
};

/// Never destroyed, since objects may still be freed while the program's statics are torn down.
State& state()
{
    static State* const state = new State;
    return *state;
}

constexpr std::size_t classOf(std::size_t size)
{
    return (size + grain - 1) / grain;
}

[[maybe_unused]] char* newBlock()
{
    void* block = std::aligned_alloc(hugePage, blockSize);
    if (!block)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    // Only a hint: where the system has no huge pages to give, the block is made of ordinary ones.
    madvise(block, blockSize, MADV_HUGEPAGE);
#endif
    return static_cast<char*>(block);
}

} // namespace

void* platform::arena::allocate(std::size_t size)
{
#if defined(ARENA_CHECKED)
    return ::operator new(size);
#else
    if (size == 0 || size > largest)
        return ::operator new(size);
    State& arena = state();
    const std::scoped_lock lock(arena.mutex);
    ++arena.allocations;
    const std::size_t sizeClass = classOf(size);
    if (FreeSpace* space = arena.freeBySize[sizeClass]) {
        arena.freeBySize[sizeClass] = space->next;
        return space;
    }
    const std::size_t bytes = sizeClass * grain;
    Space& run = arena.runBySize[sizeClass];
    if (run.left() < bytes) {
        if (arena.block.left() < bytes) {
            arena.block.next = newBlock();
            arena.block.end = arena.block.next + blockSize;
        }
        // The end of a block makes a shorter run rather than going to waste.
        run.lastRun = std::min(run.lastRun ? 2 * run.lastRun : firstRun, longestRun);
        const std::size_t length = std::min(run.lastRun, arena.block.left());
        run.next = arena.block.take(length);
        run.end = run.next + length;
    }
    return run.take(bytes);
#endif
}

void platform::arena::release(void* memory, std::size_t size) noexcept
{
#if defined(ARENA_CHECKED)
    ::operator delete(memory, size);
#else
    if (!memory)
        return;
    if (size == 0 || size > largest) {
        ::operator delete(memory, size);
        return;
    }
    State& arena = state();
    const std::scoped_lock lock(arena.mutex);
    const std::size_t sizeClass = classOf(size);
    arena.freeBySize[sizeClass] = new (memory) FreeSpace{arena.freeBySize[sizeClass]};
#endif
}

std::uint64_t platform::arena::allocations()
{
    State& arena = state();
    const std::scoped_lock lock(arena.mutex);
    return arena.allocations;
}
