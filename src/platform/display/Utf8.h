#pragma once

#include <string_view>

namespace platform::utf8 {

inline bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Where the character after the one at `offset` begins, or the end.
inline std::size_t next(std::string_view text, std::size_t offset)
{
    while (offset < text.size() && ++offset < text.size() && continuesCharacter(text[offset])) {
    }
    return offset;
}

/// Where the character before `offset` begins, or 0.
inline std::size_t previous(std::string_view text, std::size_t offset)
{
    while (offset > 0 && continuesCharacter(text[--offset])) {
    }
    return offset;
}

} // namespace platform::utf8
