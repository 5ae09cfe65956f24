#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr std::string_view blanks = " \t\r\n";

/// A fault in a source whose message already names the file and line.
struct SourceError : std::runtime_error {
    SourceError(std::string_view where, std::string_view reason) : runtime_error(fmt::format("{}: {}", where, reason))
    {
    }
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args)
{
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

/// Runs `action`, and lays any failure that has no place yet at the one that `where` returns.
template <class Where, class Action>
auto blaming(Where where, Action action)
{
    try {
        return action();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(where(), error.what());
    }
}

/// The non-empty stretches between any of the separator characters.
std::vector<std::string> split(std::string_view text, std::string_view separators = blanks);
std::string_view trim(std::string_view text);
bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words);
std::string escapeXml(std::string_view text);

/// Takes a number off the front of `text`, if one stands there.
std::optional<double> takeNumber(std::string_view& text);
/// Throws unless the whole text is one number.
double toNumber(std::string_view text);
/// Every number in the text, whatever stands between them.
std::vector<double> numbersIn(std::string_view text);
/// The value of an expression of numbers, + - * / and brackets.
double calculate(std::string_view expression);

} // namespace bake
