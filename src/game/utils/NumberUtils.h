#pragma once

#include <string>

/// The one place where numbers become text for the player.
namespace NumberUtils {

/// "1,235" for 1234.2: thousands are separated, and fractions round away from zero.
std::string formatNumber(double number);

/// "13%" for 0.125.
std::string formatPercentage(double fraction);

/// "1:01" for 61.5.
std::string secondsToString(double seconds);
std::string msecondsToString(double milliseconds);

/// The whole minutes.
double timeInSecondsToMinutes(double seconds);
/// What is left beyond the whole minutes, fraction included.
double timeInSecondsToSeconds(double seconds);

} // namespace NumberUtils
