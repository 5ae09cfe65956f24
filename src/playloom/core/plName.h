#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Clang 14 rejects immediate constructors in default arguments; it folds the hash when optimising instead.
#if defined(__clang__) && __clang_major__ < 17
#define PL_COMPILE_TIME constexpr
#else
#define PL_COMPILE_TIME consteval
#endif

/// 64-bit FNV-1a.
constexpr std::uint64_t plHash(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
}

/// The name of a state, link, tag, node or binding. A literal is hashed by the compiler, so comparing two names is
/// comparing two integers.
class plName {
public:
    constexpr plName() = default;

    template <std::size_t size>
    PL_COMPILE_TIME plName(const char (&literal)[size]) : text_(literal), hash_(plHash({literal, size - 1}))
    {
    }

    /// For a name that is put together at run time. Its text is kept until the program ends.
    static plName intern(std::string_view text);

    /// For one of which there is no end, and which must not be interned. It is good for as long as `text` is.
    static plName borrow(const std::string& text)
    {
        plName name;
        name.text_ = text.c_str();
        name.hash_ = plHash(text);
        return name;
    }

    constexpr std::string_view text() const { return text_; }
    constexpr std::uint64_t hash() const { return hash_; }
    constexpr bool empty() const { return *text_ == '\0'; }

    friend constexpr bool operator==(plName a, plName b) { return a.hash_ == b.hash_; }

private:
    const char* text_ = "";
    std::uint64_t hash_ = plHash("");
};

template <>
struct std::hash<plName> {
    std::size_t operator()(plName name) const noexcept { return name.hash(); }
};
