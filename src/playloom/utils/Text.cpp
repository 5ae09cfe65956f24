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
