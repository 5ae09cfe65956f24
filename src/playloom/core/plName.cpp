#include "playloom/core/plName.h"

#include <string>
#include <unordered_map>

plName plName::intern(std::string_view text)
{
    static std::unordered_map<std::uint64_t, std::string> texts;

    plName name;
    name.hash_ = plHash(text);
    name.text_ = texts.try_emplace(name.hash_, text).first->second.c_str();
    return name;
}
