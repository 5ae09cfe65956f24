#include "drive/Newcomer.h"
#include "drive/Recorder.h"
#include "drive/Veteran.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

// What the loudspeakers get, mixed by the game's own mixer in step with its clock: a game played on a computer sits
// at about -23 LUFS, and nothing may rise to full scale between the samples.
namespace {

constexpr double loudness = -23;
constexpr double loudnessTolerance = 2;
constexpr double highestTruePeak = -1;

void expectAGamesLoudness(const meter::Loudness& heard, double fromSeconds, double toSeconds)
{
    EXPECT_NEAR(heard.integratedBetween(fromSeconds, toSeconds), loudness, loudnessTolerance);
    EXPECT_LE(heard.truePeakBetween(fromSeconds, toSeconds), highestTruePeak);
    EXPECT_EQ(heard.clippedSamples(), 0u);
}

/// A game whose saves hold a player who has won the first eight levels.
platform::HeadlessOptions withAVeteransSaves(const platform::TemporaryFolder& saves)
{
    const platform::HeadlessOptions options{.width = 1280, .height = 800, .saveFolder = saves.path()};
    const drive::Veteran veteran(8, options.seed);
    platform::HeadlessHost host(options);
    veteran.moveInto(host);
    return options;
}

TEST(Loudspeakers, GetAGamesLoudnessInTheWarRoom)
{
    const platform::TemporaryFolder saves;
    drive::Driver game(withAVeteransSaves(saves));
    const drive::Recorder recorder(game.host());
    drive::Newcomer(game).reachNextWarRoom();

    const double from = recorder.seconds();
    constexpr double aMinuteMs = 60'000;
    game.wait(aMinuteMs);
    SCOPED_TRACE("the war room");
    expectAGamesLoudness(recorder.meter(), from, recorder.seconds());
}

TEST(Loudspeakers, GetAGamesLoudnessInTheFirstBattle)
{
    drive::Driver game({.width = 1280, .height = 800});
    const drive::Recorder recorder(game.host());
    drive::Newcomer player(game);
    player.startNewGame();
    const double from = recorder.seconds();
    player.playUntil("GameWin");
    SCOPED_TRACE("the first battle");
    expectAGamesLoudness(recorder.meter(), from, recorder.seconds());
}

TEST(Loudspeakers, GetTheMusicOfEachMenuAsLoudAsTheNext)
{
    // The menu's music plays on from the title into the map room, and the war room's follows it: neither change of
    // screen may sound as if someone had turned the volume.
    constexpr double steppedLu = 2;
    const platform::TemporaryFolder saves;
    drive::Driver game(withAVeteransSaves(saves));
    const drive::Recorder recorder(game.host());
    drive::Newcomer player(game);
    const auto stay = [&](double ms) {
        const double from = recorder.seconds();
        game.wait(ms);
        return recorder.meter().integratedBetween(from, recorder.seconds());
    };

    player.reach("ProfileSelect");
    const double title = stay(10'000);
    ASSERT_TRUE(game.press("profile0"));
    player.reach("MapRoom");
    const double mapRoom = stay(20'000);
    ASSERT_TRUE(game.press("next"));
    player.reach("WarRoom");
    const double warRoom = stay(60'000);
    EXPECT_NEAR(title, mapRoom, steppedLu);
    EXPECT_NEAR(mapRoom, warRoom, steppedLu);
}

} // namespace
