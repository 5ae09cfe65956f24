#include "timbre/Timbre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double rate = 44100;

/// A buzz through one resonance, which a change of either moves in colour.
std::vector<float> buzz(double hertz, double resonance, double seconds, double amplitude = 0.3)
{
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    // A state-variable filter, as sharp as a mouth's resonance.
    const double tuning = 2 * std::sin(std::numbers::pi * resonance / rate);
    double phase = 0, low = 0, band = 0;
    for (float& sample : samples) {
        phase += hertz / rate;
        phase -= std::floor(phase);
        low += tuning * band;
        band += tuning * (2 * phase - 1 - low - band / 4);
        sample = static_cast<float>(amplitude * band);
    }
    return samples;
}

TEST(Timbre, TellsAColourApartFromItsLoudnessAndItsPace)
{
    const auto shapes = [](const std::vector<float>& samples) { return timbre::shapesOf(samples); };
    const auto open = shapes(buzz(110, 700, 0.5));
    EXPECT_EQ(timbre::distance(open, open), 0);
    EXPECT_LT(timbre::distance(open, shapes(buzz(110, 700, 0.5, 0.05))), 0.1) << "loudness is not colour";
    EXPECT_LT(timbre::distance(open, shapes(buzz(110, 700, 0.9))), 0.1) << "nor is length";

    // Silence at either end has no colour at all.
    std::vector<float> late(static_cast<std::size_t>(0.3 * rate));
    const std::vector<float> body = buzz(110, 700, 0.5);
    late.insert(late.end(), body.begin(), body.end());
    late.resize(late.size() + static_cast<std::size_t>(0.3 * rate));
    EXPECT_LT(timbre::distance(open, shapes(late)), 0.5);

    const double otherMouth = timbre::distance(open, shapes(buzz(110, 2500, 0.5)));
    EXPECT_GT(otherMouth, 3);

    // The mouth that opens from one vowel to the other lies between them, and alignment finds each half.
    std::vector<float> opening = buzz(110, 700, 0.3);
    const std::vector<float> closed = buzz(110, 2500, 0.3);
    opening.insert(opening.end(), closed.begin(), closed.end());
    EXPECT_LT(timbre::distance(open, shapes(opening)), otherMouth);
    EXPECT_GT(timbre::distance(open, shapes(opening)), 1);
}

TEST(Timbre, MeasuresTheEnergyOfABand)
{
    std::vector<float> tone(static_cast<std::size_t>(rate));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(i) / rate));
    // A sine of amplitude 0.5 has a mean square of 1/8: -9 dB.
    EXPECT_NEAR(timbre::bandLevel(tone, rate, 500, 2000), -9.03, 0.1);
    EXPECT_LT(timbre::bandLevel(tone, rate, 4000, 6500), -60);

    std::mt19937 engine(7);
    std::uniform_real_distribution<float> uniform(-0.5, 0.5);
    std::vector<float> hiss(static_cast<std::size_t>(rate));
    for (float& sample : hiss)
        sample = uniform(engine);
    // White noise spreads evenly: the band from 4 to 6.5 kHz holds 2.5 / 22.05 of it.
    EXPECT_NEAR(timbre::bandLevel(hiss, rate, 4000, 6500), 10 * std::log10(2.5 / 22.05 / 12), 0.3);
}

} // namespace
