#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `job` with 0 to `count` - 1 on all cores. Every job runs even if some fail; their distinct messages are then
/// thrown together, in job order.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace bake
