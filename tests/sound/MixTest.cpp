#include "platform/audio/Headroom.h"
#include "platform/audio/Mixer.h"
#include "sound/Recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

// Nobody can listen to a build, so the mix is measured.
namespace bake::sound {
namespace {

constexpr double musicVolume = 0.5;
constexpr const char* musicLoops[] = {"TZ_DesertV3", "TZ_MenuV1", "TZ_PrepV2"};
constexpr const char* frequentSounds[] = {
    "It_tap",
    "Castle_Select",
    "timer_tick",
    "treasure_grab",
    "Bow_TYpes",
    "Crossbow",
    "magic_hit_small",
    "rocks_sm_hit_rev",
    "squish_hit_small",
    "squish_hit_large",
    "House_Damaged",
    "structure_castle_damage",
    "structure_stone_damage",
    "structure_wood_damage",
};

bool isMusic(const std::string& id)
{
    return id.starts_with("TZ_");
}

TEST(Mix, EverySoundIsAudibleAndNeitherClipsNorClicks)
{
    ASSERT_EQ(recordings().size(), 80u);
    for (const auto& [id, clip] : recordings()) {
        SCOPED_TRACE(id);
        EXPECT_GT(levelOf(clip), -42);
        EXPECT_GT(levelOf(excerpt(clip, 0, 0.15)), levelOf(clip) - 40) << "starts late";
        // One blow at full volume must not set off the game's limiter.
        EXPECT_LT(toDecibels(peakOf(clip.samples)), isMusic(id) ? -1 : platform::headroom::ceilingDb);
        for (const double edge : {0.0, secondsOf(clip) - 0.0001})
            EXPECT_LT(toDecibels(peakOf(excerpt(clip, edge, 0.0001).samples)), -40) << "clicks at " << edge << " s";
    }
}

TEST(Mix, LoopsJoinWithoutAGap)
{
    const auto expectNoGap = [](const char* id) {
        const Clip& clip = recordings().at(id);
        for (const double side : {0.0, secondsOf(clip) - 0.03})
            EXPECT_GT(averageLevelOf(excerpt(clip, side, 0.03)), averageLevelOf(clip) - 18) << id << " at " << side;
    };
    for (const char* id : {"Allwagon_roll", "ragedart_run"})
        expectNoGap(id);
    for (const char* id : musicLoops) {
        expectNoGap(id);
        EXPECT_GE(secondsOf(recordings().at(id)), 60) << id;
    }
}

TEST(Mix, TheBattleLoopEndsExactlyOnItsLastBarLine)
{
    constexpr double bars = 96;
    constexpr double beatsPerMinute = 132;
    EXPECT_NEAR(secondsOf(recordings().at("TZ_DesertV3")), bars * 4 * 60 / beatsPerMinute, 0.001);
}

double percentileOf(const std::vector<double>& sorted, double share)
{
    return sorted[static_cast<std::size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)))];
}

TEST(Mix, TheMusicOfEachScreenIsAsLoudAsTheNext)
{
    // Going into a battle must not feel like a drop, and the fanfare and the lament that follow it must not blare.
    const auto loudness = [](const char* id) { return loudnessOf(recordings().at(id), musicVolume).average; };
    const double warRoom = loudness("TZ_PrepV2");
    EXPECT_NEAR(loudness("TZ_MenuV1"), warRoom, 1);
    // A player leaves the map room at any bar, so what counts there is the music's usual level, not the average that
    // its loudest bars decide.
    const auto usually = [](const char* id) {
        return percentileOf(shortTermLoudnessOfLoop(recordings().at(id), musicVolume), 0.5);
    };
    EXPECT_NEAR(usually("TZ_MenuV1"), usually("TZ_PrepV2"), 1);
    // Nor may the battle's music fade as the fighting starts: the mixer plays it as it is.
    const double battle = loudness("TZ_DesertV3");
    for (const char* id : {"TZ_MenuV1", "TZ_PrepV2", "TZ_WinV1", "TZ_LossV1"})
        EXPECT_NEAR(loudness(id), battle, 1) << id;
}

TEST(Mix, TheMusicOfTheMenusStaysNearItsOwnLevel)
{
    // The title, the map room and the war room have nothing but their music, which plays on for as long as the player
    // stays: a long quiet passage and then a burst sound like someone turning the volume up. In a battle the fighting
    // fills the battle music's quiet bars.
    for (const char* id : {"TZ_MenuV1", "TZ_PrepV2"}) {
        const std::vector<double> stretches = shortTermLoudnessOfLoop(recordings().at(id), musicVolume);
        EXPECT_LE(percentileOf(stretches, 0.9) - percentileOf(stretches, 0.1), 6) << id;
    }
}

TEST(Mix, TheBattleMusicStartsWithoutALeadIn)
{
    const Clip& battle = recordings().at("TZ_DesertV3");
    for (const double from : {0.0, 3.0})
        EXPECT_GT(loudnessOf(excerpt(battle, from, 3)).average, loudnessOf(battle).average - 4)
            << "at " << from << " s";
}

TEST(Mix, MostEffectsStandOverTheBattleMusic)
{
    std::vector<double> effects;
    for (const auto& [id, clip] : recordings())
        if (!isMusic(id))
            effects.push_back(loudnessOf(clip).loudest);
    std::ranges::sort(effects);
    const double medianEffect = effects[effects.size() / 2];
    EXPECT_LT(loudnessOf(recordings().at("TZ_DesertV3"), musicVolume).average, medianEffect);
}

TEST(Mix, FrequentSoundsAreShortAndQuiet)
{
    for (const char* id : frequentSounds) {
        EXPECT_LT(secondsOf(recordings().at(id)), 0.35) << id;
        EXPECT_LT(levelOf(recordings().at(id)), -15) << id;
    }
    constexpr int fortressCards = 8;
    EXPECT_LT(toDecibels(fortressCards * peakOf(recordings().at("Castle_Select").samples)), -3);
}

TEST(Mix, InLightCombatTheBlowsAreHeardOverTheMusic)
{
    // With an arrow and a hit a second there is no din to hide the music, and nothing turns the music down for them, so
    // each of them has to stand over the music as it goes on, not only over its quiet bars. The sharpest of them cannot
    // be made much louder without losing their edge to the ceiling. The war room's fortress cards never sound in a
    // battle, and a tap answers the player's own finger (below).
    constexpr double overTheMusicLu = 0.5;
    const double music = loudnessOf(recordings().at("TZ_DesertV3"), musicVolume).average;
    for (const std::string id : frequentSounds) {
        if (id == "Castle_Select" || id == "It_tap")
            continue;
        EXPECT_GT(loudnessOf(recordings().at(id)).loudest, music + overTheMusicLu) << id;
    }
}

TEST(Mix, ACountdownsTickLeavesTheBattleMusicAsItWas)
{
    // The last seconds of a time goal tick once a second over the battle's music, through the game's own mixer.
    const auto baked = [](const char* id) {
        std::ifstream file((std::filesystem::path(BAKED_SOUNDS) / id).replace_extension("ogg"), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return platform::Sound::fromBytes(bytes.str(), id);
    };
    const platform::Sound music = baked("TZ_DesertV3");
    const platform::Sound tick = baked("timer_tick");
    const auto musicLevels = [&](bool ticks) {
        platform::Mixer mixer;
        const std::shared_ptr<platform::Voice> track(new platform::Voice{music, 0, 100, platform::Bus::music});
        track->volume = static_cast<float>(musicVolume);
        mixer.play({track});
        std::vector<platform::StereoSample> out(platform::Mixer::sampleRate / 20);
        std::vector<platform::StereoSample> effects(out.size());
        std::vector<platform::StereoSample> musicBus(out.size());
        for (int piece = 0; piece < 40; ++piece)
            mixer.mix(out, effects, musicBus);
        if (ticks)
            mixer.play({std::shared_ptr<platform::Voice>(new platform::Voice{tick, 0, 0})});
        std::vector<double> levels;
        for (int piece = 0; piece < 30; ++piece) {
            mixer.mix(out, effects, musicBus);
            const std::span samples(reinterpret_cast<const float*>(musicBus.data()), 2 * musicBus.size());
            levels.push_back(
                toDecibels(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                                     static_cast<double>(samples.size()))));
        }
        return levels;
    };
    const std::vector<double> alone = musicLevels(false);
    const std::vector<double> ticked = musicLevels(true);
    for (std::size_t piece = 0; piece < alone.size(); ++piece)
        EXPECT_NEAR(ticked[piece], alone[piece], 1) << 50 * piece << " ms after the tick";
}

TEST(Mix, ATapComesThroughTheMusicOfEveryScreen)
{
    // Players know when they have tapped, so a tap has only to come through the music, not stand over it as a blow
    // does: squads and units are switched all through a battle, and at a blow's loudness the taps were a fifth of all
    // that the busiest battles had to say.
    const double tap = levelOf(recordings().at("It_tap"));
    for (const char* id : musicLoops)
        EXPECT_GT(tap, averageLevelOf(recordings().at(id)) + toDecibels(musicVolume)) << id;
}

TEST(Mix, NoTwoSoundsAreAlike)
{
    std::map<std::string, std::vector<double>> earlier;
    for (const auto& [id, clip] : recordings()) {
        const std::vector<double> print = fingerprintOf(clip);
        for (const auto& [otherId, other] : earlier)
            EXPECT_LT(std::inner_product(print.begin(), print.end(), other.begin(), 0.0), 0.9) << id << ", " << otherId;
        earlier.emplace(id, print);
    }
}

} // namespace
} // namespace bake::sound
