/*
 * Blanks around the text and one leading plus come off, and the rest must be a finite number to
 * its last character.
 */
#include "playloom/utils/Numbers.h"

#include <charconv>

std::optional<double> pl::parseNumber(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    // from_chars takes no plus sign, so "+5" loses it here, while "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}
