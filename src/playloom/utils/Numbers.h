#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

/// Conversions that are defined for every input, since numbers come from files that nobody vouches for.
namespace pl {

/// Drops the fraction. NaN gives 0, and a number beyond the range of `T` gives the nearest end of it.
template <std::integral T = int>
constexpr T toWhole(double number)
{
    using Limits = std::numeric_limits<T>;
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (number > static_cast<double>(Limits::min()))
        return static_cast<T>(number);
    return number < 0 ? Limits::min() : 0;
}

/// The nearest whole number, halves going up: -2.5 gives -2.
inline double roundHalfUp(double number)
{
    return std::floor(number + 0.5);
}

/// The finite decimal number that the whole text spells, blanks around it aside, whatever the locale.
std::optional<double> parseNumber(std::string_view text);

/// As `parseNumber`, with 0 for an empty text or one that is no number.
inline double toNumber(std::string_view text)
{
    return parseNumber(text).value_or(0);
}

} // namespace pl
