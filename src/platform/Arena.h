#pragma once

#include <cstddef>
#include <cstdint>

/// Where the objects of the game and its pictures live. A battle's objects are touched on every tick, and a big crowd
/// of them spreads over more memory pages than the processor can keep track of at once; here they are packed into large
/// blocks that the system may back with huge pages, so that a tick walks far fewer pages. Freed space is kept for
/// objects of the same size. Builds that check memory use the ordinary allocator, so that the checker sees every
/// object.
namespace platform::arena {

void* allocate(std::size_t size);
void release(void* memory, std::size_t size) noexcept;

/// How many allocations the blocks have served since the start, for those who count them. Those passed on to the
/// ordinary allocator are not among them.
std::uint64_t allocations();

} // namespace platform::arena

namespace platform {

/// The objects that derive from this are made in the arena. A class may derive from it along more than one path.
struct InArena {
    static void* operator new(std::size_t size) { return arena::allocate(size); }
    static void operator delete(void* memory, std::size_t size) { arena::release(memory, size); }
};

/// For the lists that a tick reads in every object of a crowd, which then lie among the objects themselves.
template <class T>
struct ArenaAllocator {
    using value_type = T;

    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(arena::allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { arena::release(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const ArenaAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace platform
