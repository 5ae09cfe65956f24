#pragma once

#include "playloom/core/plName.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text forms of values, as the log and the interface show them.
namespace pl {

/// The shortest text that reads back as the number: "1", "0.25", "NaN". Negative zero is "0".
std::string toText(double number);

template <std::integral T>
std::string toText(T number)
{
    if constexpr (std::is_same_v<T, bool>)
        return number ? "true" : "false";
    else
        return std::to_string(number);
}

template <std::convertible_to<std::string_view> T>
std::string toText(const T& text)
{
    if constexpr (std::is_null_pointer_v<T>)
        return "null";
    else
        return std::string(std::string_view(text));
}

template <std::same_as<plName> T>
std::string toText(T name)
{
    return std::string(name.text());
}

template <class T>
concept Printable = std::is_arithmetic_v<T> || std::convertible_to<T, std::string_view> || std::same_as<T, plName>;

template <Printable T>
std::string toText(const std::optional<T>& value)
{
    return value ? toText(*value) : "null";
}

/// "[1, 2]"; an empty list is the empty text.
template <Printable T>
std::string toText(const std::vector<T>& list)
{
    std::string text;
    for (const T& element : list)
        text.append(text.empty() ? "[" : ", ").append(toText(element));
    return list.empty() ? text : text + "]";
}

/// The parts between the separators, empty ones too and nothing trimmed. An empty text has none.
std::vector<std::string_view> split(std::string_view text, char separator = ',');

} // namespace pl
