/*
 * Gets the player through cards and story pages to a given screen, by pressing whatever button
 * moves them on until nothing has turned up for a while.
 */
#include "autoplay/Guide.h"

#include "drive/Newcomer.h"
#include "platform/Clock.h"

#include <fmt/core.h>

namespace autoplay {
namespace {

constexpr double longestWayMs = 60'000;
/// Long enough for one card to make way for the next.
constexpr double settleMs = 1000;

} // namespace

PL_DEFINE_CLASS(Guide);

bool Guide::readOn(Hand& hand)
{
    return hand.tryPress("okay") || hand.tryPress("continueHit");
}

void Guide::arriveAt(plName screenName, Hand& hand)
{
    const double giveUpMs = platform::now() + longestWayMs;
    // Each card or wrong screen restarts the quiet second, so a card that follows the last one
    // after half a second is still read.
    for (double quietSinceMs = platform::now(); platform::now() < quietSinceMs + settleMs;) {
        if (platform::now() > giveUpMs)
            throw std::runtime_error(
                fmt::format("waited for {} on '{}'", screenName.text(), drive::Newcomer::screen()));
        const bool busy = readOn(hand) || drive::Newcomer::screen() != screenName.text();
        hand.rest();
        if (busy)
            quietSinceMs = platform::now();
    }
}

} // namespace autoplay
