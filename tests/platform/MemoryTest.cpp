#include "platform/Host.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>

#ifdef TESSARIND_ALLOCATOR_mimalloc
#include <mimalloc.h>

namespace platform {
namespace {

// The library serves every allocation of the program, on every thread, and the memory in use is its own count.
TEST(Memory, ComesFromTheAllocatorLibraryWhichCountsWhatIsInUse)
{
    const auto fromNew = std::make_unique<int>(7);
    void* fromMalloc = std::malloc(24);
    bool workerServed = false;
    std::thread([&] {
        const auto onTheWorker = std::make_unique<double>(0.5);
        workerServed = mi_is_in_heap_region(onTheWorker.get());
    }).join();
    EXPECT_TRUE(mi_is_in_heap_region(fromNew.get()));
    EXPECT_TRUE(mi_is_in_heap_region(fromMalloc));
    EXPECT_TRUE(workerServed);
    std::free(fromMalloc);

    constexpr std::size_t size = std::size_t(64) << 20;
    const std::size_t before = memoryInUse();
    const auto block = std::make_unique<char[]>(size);
    std::fill_n(block.get(), size, 'x');
    EXPECT_GE(memoryInUse(), before + size);
}

} // namespace
} // namespace platform
#endif
