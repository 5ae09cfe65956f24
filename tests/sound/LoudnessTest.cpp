#include "meter/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double rate = 44100;

/// Stereo, the same in both channels.
std::vector<float> tone(double hertz, double amplitude, double seconds, double phase = 0)
{
    std::vector<float> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * rate); ++frame) {
        const auto value =
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * frame / rate + phase));
        samples.insert(samples.end(), {value, value});
    }
    return samples;
}

meter::Loudness heard(const std::vector<float>& samples)
{
    meter::Loudness meter(rate);
    meter.add(samples.data(), samples.size() / 2, 2);
    return meter;
}

TEST(Loudness, ReadsTheReferenceToneAndLeavesSilenceOut)
{
    // A 1 kHz tone at -20 dB full scale in both channels is -20 LUFS; the ear weighs a low hum less.
    const std::vector<float> reference = tone(1000, 0.1, 10);
    EXPECT_NEAR(heard(reference).integrated(), -20, 0.1);
    EXPECT_NEAR(heard(reference).loudestMomentary(), -20, 0.1);
    EXPECT_LT(heard(tone(40, 0.1, 10)).integrated(), -21);

    std::vector<float> withPauses(reference.size() * 3);
    std::ranges::copy(reference, withPauses.begin() + static_cast<long>(reference.size()));
    // The blocks that overlap an edge of the tone count while they are within 10 LU of it.
    EXPECT_NEAR(heard(withPauses).integrated(), -20, 0.2);
    EXPECT_NEAR(heard(withPauses).shortTermAt(5), -70, 0.1);
    EXPECT_NEAR(heard(withPauses).shortTermAt(15), -20, 0.1);
    EXPECT_NEAR(heard(withPauses).integratedBetween(0, 9), -70, 0.1);
    EXPECT_EQ(heard(std::vector<float>(2 * 44100)).integrated(), -70);
}

TEST(Loudness, FindsThePeakBetweenTheSamples)
{
    // A tone at a quarter of the sample rate, struck halfway between its crests, has no sample above 0.707 of them.
    const meter::Loudness quarter = heard(tone(rate / 4, 0.5, 1, std::numbers::pi / 4));
    EXPECT_NEAR(quarter.samplePeak(), 20 * std::log10(0.5 * std::sqrt(0.5)), 0.05);
    EXPECT_NEAR(quarter.truePeak(), 20 * std::log10(0.5), 0.3);
    EXPECT_EQ(quarter.clippedSamples(), 0u);

    // Beyond full scale for 37 % of the time.
    const double clippedShare = 1 - 2 * std::asin(1 / 1.2) / std::numbers::pi;
    EXPECT_NEAR(static_cast<double>(heard(tone(1000, 1.2, 1)).clippedSamples()), clippedShare * 2 * rate, 0.01 * rate);
}

} // namespace
