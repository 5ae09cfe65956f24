#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Changes the XML or JSON in the first `size` bytes of `room` and answers its new size.
///
/// Nearly every change of bytes is turned away by the parser, and a run that gets past it is slow. So most of the time
/// this keeps the syntax and replaces many values at once, with extreme ones or with others from the same text.
std::size_t mutateValues(std::span<std::uint8_t> room, std::size_t size, unsigned seed);

} // namespace fuzz
