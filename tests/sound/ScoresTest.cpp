#include "common/Files.h"
#include "sound/Midi.h"
#include "sound/Sources.h"
#include "sound/Studio.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace bake::sound {
namespace {

// A wrong drum is still a drum, and a key that is never let go still sounds, so neither shows in a recording.
TEST(Scores, EveryScorePlaysItsWholeKitAndLetsGoOfEveryKey)
{
    int scores = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SCORES)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++scores;
        const std::string score = readFile(entry.path());
        const std::vector<KeyEvent> events = keyEventsOf(readFile(Studio().toMidi(score)));
        EXPECT_NO_THROW(checkKeys(events, drumKitOf(score)));

        std::set<int> struck;
        for (const KeyEvent& event : events)
            if (event.pressed && event.channel == drumChannel)
                struck.insert(event.key);
        EXPECT_EQ(struck, drumKitOf(score)) << "a drum of the kit is never heard";
    }
    EXPECT_EQ(scores, 5);
}

} // namespace
} // namespace bake::sound
