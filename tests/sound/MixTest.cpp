#include "sound/Recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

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
        EXPECT_LT(toDecibels(peakOf(clip.samples)), isMusic(id) ? -1 : -5);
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

TEST(Mix, MusicSitsUnderTheEffects)
{
    std::vector<double> effectLevels;
    for (const auto& [id, clip] : recordings())
        if (!isMusic(id))
            effectLevels.push_back(levelOf(clip));
    std::ranges::sort(effectLevels);

    const double quietEffect = effectLevels[effectLevels.size() / 5];
    for (const auto& [id, clip] : recordings()) {
        if (!isMusic(id))
            continue;
        EXPECT_LT(averageLevelOf(clip) + toDecibels(musicVolume), quietEffect - 1) << id;
    }
}

TEST(Mix, FrequentSoundsAreShortAndQuiet)
{
    for (const char* id : frequentSounds) {
        EXPECT_LT(secondsOf(recordings().at(id)), 0.35) << id;
        EXPECT_LT(levelOf(recordings().at(id)), -25) << id;
    }
    constexpr int fortressCards = 8;
    EXPECT_LT(toDecibels(fortressCards * peakOf(recordings().at("Castle_Select").samples)), -3);
}

TEST(Mix, InLightCombatTheBlowsAreHeardOverTheMusic)
{
    // With an arrow and a hit a second there is no din to hide the music, so each of them has to stand clear of the
    // music as it goes on, not only of its quiet bars. The war room's fortress cards never sound in a battle.
    const double music = loudnessOf(recordings().at("TZ_DesertV3"), musicVolume).average;
    for (const std::string id : frequentSounds) {
        if (id == "Castle_Select")
            continue;
        EXPECT_GT(loudnessOf(recordings().at(id)).loudest, music + 3) << id;
    }
}

TEST(Mix, ABusyBattleKeepsItsHeadroom)
{
    struct Din {
        const char* id;
        double everySeconds;
    };
    constexpr Din dins[] = {
        {"Bow_TYpes", 0.13},        {"Crossbow", 0.47},
        {"squish_hit_small", 0.11}, {"squish_hit_large", 0.29},
        {"magic_launch", 0.7},      {"catapult_launch", 1.9},
        {"Trebucheut_Hit", 1.3},    {"explode", 1.1},
        {"drake_flinch2", 2.3},     {"goblin_run", 0.9},
        {"clobber_entr", 3.1},      {"treasure_grab", 0.53},
        {"Allwagon_roll", 1.2},     {"structure_stone_destroyed", 3.7},
    };
    const Clip& music = recordings().at("TZ_DesertV3");
    Samples left(music.frames());
    for (std::size_t frame = 0; frame < left.size(); ++frame)
        left[frame] = static_cast<float>(musicVolume) * music.samples[frame * music.channels];
    for (const Din& din : dins)
        for (double time = din.everySeconds; time < secondsOf(music); time += din.everySeconds)
            mixInto(left, recordings().at(din.id).samples, framesIn(time), 1);

    EXPECT_LT(peakOf(left), 1);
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
