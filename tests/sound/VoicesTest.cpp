#include "sound/Synthesis.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace bake::sound
