/*
 * Checks the text made from amounts and times against exact strings, with edge cases such as
 * negative zero and negative times.
 */
#include "game/utils/NumberUtils.h"

#include <gtest/gtest.h>

#include <utility>

using namespace NumberUtils;

TEST(NumberUtils, AmountsAreGroupedAndRoundedAwayFromZero)
{
    // A fraction pushes the amount to the next whole number away from zero, so 0.0001 gives 1.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},      {-0.0, "0"},  {999, "999"},        {1000, "1,000"},        {-150, "-150"},
        {0.0001, "1"}, {-0.2, "-1"}, {-1234.2, "-1,235"}, {5e9, "5,000,000,000"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(formatNumber(number), text);
}

TEST(NumberUtils, TimesDropTheirFractionAndCountDownFromTheMinuteBelow)
{
    // -5 lies 55 seconds above -60, hence -1:55.
    const std::pair<double, const char*> cases[] = {
        {0, "0:00"}, {9.99, "0:09"}, {59.9, "0:59"}, {61.5, "1:01"}, {6000, "100:00"}, {-5, "-1:55"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(secondsToString(seconds), text);
    EXPECT_EQ(msecondsToString(90500), "1:30");
    EXPECT_EQ(timeInSecondsToSeconds(61.5), 1.5);
}
