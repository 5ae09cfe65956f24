#pragma once

#include "playloom/core/plName.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

/// The texts behind interned names, one for each hash. Names are compared by their hashes alone, so a second text
/// with a hash that is already taken would be taken for the first: it is refused instead.
class plNameTexts {
public:
    using Hash = std::uint64_t (*)(std::string_view);

    explicit plNameTexts(Hash hash = plHash) : hash_(hash) {}

    /// The kept copy of `text`, which lasts as long as the table. Throws `std::logic_error`, naming both texts, when
    /// another text has its hash.
    const std::string& keep(std::string_view text);

private:
    Hash hash_;
    std::unordered_map<std::uint64_t, std::string> texts_;
};
