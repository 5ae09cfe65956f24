/*
 * Lays out text fields to check line breaking, shrinking and scrolling, all without a host, and
 * then draws one through a host to count how often its text is rasterised.
 */
#include "platform/HeadlessHost.h"
#include "platform/display/TextField.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace testing;

/// Every character is a little over 6 units wide, and a line a little under 12 high.
const TextStyle mono{.fontName = "Courier New", .fontSize = 10};

std::vector<std::string> linesOf(const TextField& field)
{
    std::vector<std::string> lines;
    for (const auto& line : field.layout().lines)
        lines.push_back(line.text);
    return lines;
}

TEST(Text, WrapsAtBlanksHonoursBreaksAndSplitsOnlyOverlongWords)
{
    // Ten characters fit into 62 units. The 13-letter word starts a line of its own before it is
    // split into 10 and 3, a carriage return with its line feed is one break, and the last break
    // adds no line.
    EXPECT_THAT(linesOf(TextField(62, 100, "one two three\r\n\n  four abcdefghijklm\n", mono)),
                ElementsAre("one two", "three", "", "  four", "abcdefghij", "klm"));
    // With no width at all a line still takes one character, or wrapping could never end.
    EXPECT_THAT(linesOf(TextField(0, 0, "ab", mono)), ElementsAre("a", "b"));
}

TEST(Text, ShrinksUntilItFitsWithoutSplittingAWord)
{
    TextStyle style = mono;
    style.autoScale = true;
    EXPECT_EQ(TextField(62, 100, "fits", style).layout().fontSize, 10);
    // Twelve letters need about 65 units at size 9 and 58 at size 8. In the next case two lines
    // need about 16 units at size 7, one more than there are.
    EXPECT_EQ(TextField(62, 100, "abcdefghijkl", style).layout().fontSize, 8);
    EXPECT_EQ(TextField(62, 15, "two\nlines", style).layout().fontSize, 6);
}

TEST(Text, ScrollsWithinItsLines)
{
    TextField log(100, 25, "1\n2\n3\n4\n5", mono);
    log.scrollToEnd();
    EXPECT_EQ(log.firstVisibleLine(), 3);
    log.scrollBy(-1);
    EXPECT_EQ(log.firstVisibleLine(), 2);
    log.scrollBy(-9);
    EXPECT_EQ(log.firstVisibleLine(), 0);
}

TEST(Text, IsRasterisedAgainOnlyWhenItOrItsSizeOnScreenChanges)
{
    HeadlessHost host({.width = 64, .height = 64, .softwareRenderer = true});
    auto& field = host.gpuStage().createChild<TextField>(60, 20, "Gold");
    host.screenshot();

    field.setText("Gold");
    field.setColor(0xFF0000);
    field.x = 3.5;
    field.alpha = 0.5;
    host.screenshot();
    EXPECT_EQ(field.rasterCount(), 1);

    host.gpuStage().scaleX = host.gpuStage().scaleY = 1.1;
    host.screenshot();
    field.setText("Loot");
    host.screenshot();
    EXPECT_EQ(field.rasterCount(), 3);
}

} // namespace
} // namespace platform
