#include "playloom/core/plName.h"

#include <unordered_map>

plName plName::intern(std::string_view text)
{
    static std::unordered_map<std::uint64_t, std::string> texts;

    return borrow(texts.try_emplace(plHash(text), text).first->second);
}
