#include "playloom/core/plName.h"

#include <stdexcept>
#include <unordered_map>

plName plName::intern(std::string_view text)
{
    // Kept until the program ends, by every application: see plAppLocal.h.
    static std::unordered_map<std::uint64_t, std::string> texts;

    const auto [entry, added] = texts.try_emplace(plHash(text), text);
    // Names are compared by their hashes alone, so two texts with one hash would be taken for each other.
    if (!added && entry->second != text)
        throw std::logic_error("the names " + entry->second + " and " + std::string(text) + " share a hash");
    return borrow(entry->second);
}
