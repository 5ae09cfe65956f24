/*
 * Turns finger presses and lifts into taps, and shouts to open or close the console when their
 * counts match.
 */
#include "core/ConsoleGesture.h"

#include "playloom/debug/plConsole.h"
#include "playloom/pl.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<int, 4> openingTaps{TESSARIND_CONSOLE_SEQUENCE};
constexpr int closingFingers = 5;
} // namespace

void ConsoleGesture::fingerDown()
{
    if (++fingers_ == closingFingers && opened_) {
        opened_ = false;
        pl::shout(msg::CloseConsole);
    }
}

void ConsoleGesture::fingerUp()
{
    if (fingers_ == 0)
        return;
    // The first lift records the whole tap: three fingers store 3, and the other two lifts find
    // zero and return.
    recentTaps_.push_back(std::exchange(fingers_, 0));
    if (recentTaps_.size() > openingTaps.size())
        recentTaps_.pop_front();

    if (!opened_ && std::ranges::equal(recentTaps_, openingTaps)) {
        opened_ = true;
        pl::shout(msg::OpenConsole);
        recentTaps_.clear();
    }
}
