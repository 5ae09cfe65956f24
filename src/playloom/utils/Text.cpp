/*
 * Writes numbers as text, and cuts text into views that stay valid only as long as the caller's
 * characters.
 */
#include "playloom/utils/Text.h"

#include <fmt/core.h>

#include <cmath>

std::string pl::toText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    return number == 0 ? "0" : fmt::format("{}", number);
}

std::vector<std::string_view> pl::split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // The last part runs to the end, which moves start past the size: "a," gives "a" and "".
    for (std::size_t start = 0; start <= text.size() && !text.empty(); start += parts.back().size() + 1)
        parts.push_back(text.substr(start, text.find(separator, start) - start));
    return parts;
}
