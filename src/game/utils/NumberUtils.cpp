/*
 * Formats amounts, shares and times as text. The time functions work on seconds and split them by
 * flooring, so a running time never shows a second that is not complete.
 */
#include "game/utils/NumberUtils.h"

#include "playloom/utils/Numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace NumberUtils {

std::string formatNumber(double number)
{
    // The sign is put back separately, so rounding goes outward on both sides: -1234.2 becomes
    // "-1,235".
    const auto magnitude = pl::toWhole<std::int64_t>(std::ceil(std::abs(number)));
    return fmt::format("{}{}", number < 0 ? "-" : "", fmt::group_digits(magnitude));
}

std::string formatPercentage(double fraction)
{
    return fmt::format("{}%", pl::toWhole(pl::roundHalfUp(fraction * 100)));
}

std::string secondsToString(double seconds)
{
    // Fractions go before the split, so 119.9 reads "1:59". Minutes are not carried into hours:
    // 3661 reads "61:01".
    const double whole = std::floor(seconds);
    return fmt::format("{}:{:02}", pl::toWhole<std::int64_t>(timeInSecondsToMinutes(whole)),
                       pl::toWhole(timeInSecondsToSeconds(whole)));
}

std::string msecondsToString(double milliseconds)
{
    return secondsToString(milliseconds / 1000);
}

double timeInSecondsToMinutes(double seconds)
{
    return std::floor(seconds / 60);
}

double timeInSecondsToSeconds(double seconds)
{
    // Flooring the minutes keeps the rest from 0 to below 60.
    return seconds - 60 * timeInSecondsToMinutes(seconds);
}

} // namespace NumberUtils
