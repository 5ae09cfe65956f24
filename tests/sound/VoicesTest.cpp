#include "sound/Recording.h"
#include "sound/Synthesis.h"
#include "timbre/Timbre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake::sound {
namespace {

/// A big animal's voice held on one note: 100 Hz, an open mouth.
Samples bellow(Throat throat)
{
    Dice dice("bellow");
    throat.formants = formantsOf("a", 1.6);
    return voice({.frames = framesIn(0.5), .transpose = 1, .dice = dice}, {{100}}, throat);
}

/// Grows with the share of high overtones: the energy of the slope against that of the signal.
double brightnessOf(const Samples& samples)
{
    double slope = 0;
    double level = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        slope += std::pow(samples[i] - samples[i - 1], 2);
        level += std::pow(samples[i], 2);
    }
    return slope / level;
}

/// How unevenly loud its periods are, away from its edges: the spread of their RMS against its mean.
double rattleOf(const Samples& samples)
{
    const std::size_t period = framesIn(0.01);
    std::vector<double> levels;
    for (std::size_t start = framesIn(0.1); start + period < framesIn(0.4); start += period)
        levels.push_back(std::sqrt(std::inner_product(samples.begin() + static_cast<long>(start),
                                                      samples.begin() + static_cast<long>(start + period),
                                                      samples.begin() + static_cast<long>(start), 0.0)));
    const double mean = std::accumulate(levels.begin(), levels.end(), 0.0) / static_cast<double>(levels.size());
    double spread = 0;
    for (const double level : levels)
        spread += std::pow(level - mean, 2);
    return std::sqrt(spread / static_cast<double>(levels.size())) / mean;
}

TEST(Voices, ASoftThroatDullsTheOvertonesAndAGrowlBreaksUpTheTone)
{
    const Samples bare = bellow({});
    EXPECT_LT(brightnessOf(bellow({.soft = 1})), brightnessOf(bare) / 2);
    EXPECT_GT(rattleOf(bellow({.growl = 0.7})), 10 * rattleOf(bare));
}

TEST(Voices, AThroatThatBeatsInPairsRoarsAnOctaveBelowItsPitch)
{
    // Against the note itself, so that the loudness of the whole does not count.
    const auto octaveBelow = [](const Samples& samples) {
        return timbre::bandLevel(samples, sampleRate, 45, 55) - timbre::bandLevel(samples, sampleRate, 90, 110);
    };
    EXPECT_LT(octaveBelow(bellow({})), -25);
    EXPECT_GT(octaveBelow(bellow({.sub = 0.5})), -16);
    EXPECT_GT(octaveBelow(bellow({.sub = 1})), octaveBelow(bellow({.sub = 0.5})) + 6);
}

const std::vector<timbre::Shape>& shapesOf(const std::string& id)
{
    static std::map<std::string, std::vector<timbre::Shape>> known;
    if (const auto found = known.find(id); found != known.end())
        return found->second;
    const Clip& clip = recordings().at(id);
    Samples mono(clip.frames());
    for (std::size_t frame = 0; frame < mono.size(); ++frame)
        for (std::size_t channel = 0; channel < clip.channels; ++channel)
            mono[frame] += clip.samples[frame * clip.channels + channel] / static_cast<float>(clip.channels);
    return known[id] = timbre::shapesOf(mono);
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

TEST(Voices, TheDrakeSoundsLikeNeitherTheGorehornsNorTheClobberfiends)
{
    // A gorehorn's ram and the drake's flinch follow each other closely in a battle: each of the drake's cries has to
    // be further from every cry of theirs than two of their own cries are from each other, by the timbre distance.
    const std::vector<std::string> drake = {"drake_flinch1", "drake_flinch2", "drake_flinch3", "drake_hurt"};
    const std::vector<std::vector<std::string>> kinds = {
        {"gorehom_entr", "gorehorn_attack_cannon", "Gorehorn_Melee", "gorehorn_a_flinch", "gorehorn_death"},
        {"clobber_entr", "clobber_attack", "clobber_flinch", "clobber_death"},
    };
    for (const auto& kind : kinds) {
        std::vector<double> among;
        for (std::size_t i = 0; i < kind.size(); ++i)
            for (std::size_t j = i + 1; j < kind.size(); ++j)
                among.push_back(timbre::distance(shapesOf(kind[i]), shapesOf(kind[j])));
        const double typical = median(among);
        for (const std::string& cry : kind)
            for (const std::string& drakeCry : drake)
                EXPECT_GT(timbre::distance(shapesOf(cry), shapesOf(drakeCry)), typical) << cry << ", " << drakeCry;
    }
}

TEST(Voices, TheRageDartsShriekStandsOverItsFuse)
{
    // The shriek's partials lie under 3.5 kHz, the fuse hisses from 4 to 6.5 kHz.
    const Samples& loop = recordings().at("ragedart_run").samples;
    ASSERT_EQ(recordings().at("ragedart_run").channels, 1u);
    EXPECT_GT(timbre::bandLevel(loop, sampleRate, 450, 3500), timbre::bandLevel(loop, sampleRate, 4000, 6500) + 3);
}

} // namespace
} // namespace bake::sound
