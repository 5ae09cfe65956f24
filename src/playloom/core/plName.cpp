#include "playloom/core/plName.h"

#include "playloom/core/plNameTexts.h"

#include <stdexcept>

const std::string& plNameTexts::keep(std::string_view text)
{
    const auto [entry, added] = texts_.try_emplace(hash_(text), text);
    if (!added && entry->second != text)
        throw std::logic_error("the names " + entry->second + " and " + std::string(text) + " share a hash");
    return entry->second;
}

plName plName::intern(std::string_view text)
{
    // Kept until the program ends, by every application: see plAppLocal.h.
    static plNameTexts texts;
    return borrow(texts.keep(text));
}
