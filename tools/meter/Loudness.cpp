/*
 * Measures loudness after ITU-R BS.1770. `add` filters each sample, sums the squares and notes the
 * peaks in pending totals, which move to the step lists after each tenth of a second. The loudness
 * questions are answered from those lists alone, by averaging runs of steps, so times are resolved
 * to 0.1 s. An unfinished tenth counts towards the peaks and the length, but not yet towards
 * loudness.
 */
#include "meter/Loudness.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace meter {

namespace {

constexpr double stepSeconds = 0.1;
constexpr std::size_t momentarySteps = 4;
constexpr std::size_t shortTermSteps = 30;
constexpr double silentLufs = -70;
constexpr double relativeGateLu = -10;

/// Points between two samples that the true peak looks at, and the samples on each side that find them.
constexpr int oversampling = 4;
constexpr int tapsEachSide = 6;

// A mean square of 0.01 gives -20.691. Zero gives minus infinity, which callers limit to -70 or
// avoid.
double toLufs(double meanSquare)
{
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

/// A shelf that lifts what is above 1.7 kHz by 4 dB, as the head does.
void makeShelf(auto& filter, double sampleRate)
{
    // Worked out from the sample rate, so that the corner stays at the same frequency whatever the
    // rate.
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate);
    const double q = 0.7071752369554196;
    const double high = std::pow(10.0, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    // In the order b0, b1, b2, a1, a2, divided by a0. The remembered samples are set to 0 as well.
    filter = {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0,
              2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

/// A cut below 38 Hz, which the ear hardly weighs.
void makeCut(auto& filter, double sampleRate)
{
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate);
    const double q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    // The first three add up to 0, so a constant offset in the signal adds no lasting loudness.
    filter = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double sinc(double x)
{
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

} // namespace

double Loudness::Biquad::operator()(double x)
{
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value has to be moved before the newer one overwrites it.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
}

Loudness::Loudness(double sampleRate)
    : sampleRate_(sampleRate), stepFrames_(static_cast<std::size_t>(std::lround(stepSeconds * sampleRate)))
{
    for (Channel& channel : channels_) {
        makeShelf(channel.shelf, sampleRate);
        makeCut(channel.cut, sampleRate);
        channel.history.assign(2 * tapsEachSide, 0);
    }
    // A windowed sinc for each point between the middle two samples of the history.
    for (int point = 1; point < oversampling; ++point) {
        std::vector<double> taps(2 * tapsEachSide);
        for (int tap = 0; tap < 2 * tapsEachSide; ++tap) {
            // Tap 0 belongs to the oldest sample. For point 1 the distances run from 5.25 down to
            // -5.75, so the point lies a quarter of the way from sample 5 to sample 6. The window
            // would reach zero at a distance of 6.
            const double distance = tapsEachSide - 1 + static_cast<double>(point) / oversampling - tap;
            const double window = std::cos(std::numbers::pi * distance / (2 * tapsEachSide));
            taps[tap] = sinc(distance) * window * window;
        }
        // Scaling the taps to a sum of 1 lets a steady level through unchanged.
        double sum = 0;
        for (const double tap : taps)
            sum += tap;
        for (double& tap : taps)
            tap /= sum;
        interpolation_.push_back(std::move(taps));
    }
}

void Loudness::add(const float* samples, std::size_t frames, std::size_t channels, double gain)
{
    // One channel on two loudspeakers gives twice the power, about 3 dB more.
    const double speakers = channels == 1 ? 2 : 1;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t index = 0; index < channels; ++index) {
            const double sample = gain * samples[frame * channels + index];
            Channel& channel = channels_[index];
            // Peaks are taken from the sample as it is, loudness from the filtered one.
            notePeaks(channel, sample);
            const double heard = channel.cut(channel.shelf(sample));
            pendingPower_ += speakers * heard * heard;
        }
        // The pending totals and the filters carry over between calls, so it makes no difference
        // how a recording is cut into pieces.
        if (++pendingFrames_ == stepFrames_) {
            stepPowers_.push_back(pendingPower_);
            stepPeaks_.push_back(pendingPeak_);
            pendingPower_ = 0;
            pendingPeak_ = 0;
            pendingFrames_ = 0;
        }
    }
}

void Loudness::notePeaks(Channel& channel, double sample)
{
    const double size = std::abs(sample);
    samplePeak_ = std::max(samplePeak_, size);
    clipped_ += size >= 1 ? 1 : 0;

    // The points examined lie in the middle of the history, so a peak between samples is found
    // some samples late and may be booked to the next tenth.
    std::shift_left(channel.history.begin(), channel.history.end(), 1);
    channel.history.back() = sample;
    pendingPeak_ = std::max(pendingPeak_, size);
    for (const std::vector<double>& taps : interpolation_) {
        double between = 0;
        for (std::size_t tap = 0; tap < taps.size(); ++tap)
            between += taps[tap] * channel.history[tap];
        pendingPeak_ = std::max(pendingPeak_, std::abs(between));
    }
}

// The mean square over whole steps. `steps` must not be 0 and the range must lie within the
// recorded steps.
double Loudness::powerOf(std::size_t firstStep, std::size_t steps) const
{
    double sum = 0;
    for (std::size_t step = firstStep; step < firstStep + steps; ++step)
        sum += stepPowers_[step];
    return sum / static_cast<double>(steps * stepFrames_);
}

std::size_t Loudness::stepAt(double seconds) const
{
    // Rounds to the nearest step and keeps within the recording: 0.26 s becomes 2.6 + 0.5, cut to
    // 3.
    return std::min(stepPowers_.size(), static_cast<std::size_t>(std::max(0.0, seconds / stepSeconds + 0.5)));
}

double Loudness::integratedBetween(double fromSeconds, double toSeconds) const
{
    const std::size_t first = stepAt(fromSeconds);
    const std::size_t end = stepAt(toSeconds);
    std::vector<double> blocks;
    // Blocks of 400 ms start every 100 ms and so overlap. Ten steps give seven blocks, fewer than
    // four give none.
    for (std::size_t step = first; step + momentarySteps <= end; ++step)
        blocks.push_back(powerOf(step, momentarySteps));

    const auto meanAbove = [&](double gateLufs) {
        double sum = 0;
        std::size_t count = 0;
        for (const double block : blocks) {
            if (toLufs(block) > gateLufs)
                sum += block, ++count;
        }
        return count == 0 ? 0 : sum / static_cast<double>(count);
    };
    // Two passes. Suppose half the blocks are at -20 and half at -40. The first pass keeps both
    // and averages about -23, which puts the second gate at about -33. Only the blocks at -20 pass
    // it, and the answer is -20. The second pass cannot come out empty, because the loudest block
    // is never below the average.
    const double ungated = meanAbove(silentLufs);
    if (ungated == 0)
        return silentLufs;
    return toLufs(meanAbove(toLufs(ungated) + relativeGateLu));
}

double Loudness::loudestMomentary() const
{
    double loudest = 0;
    for (std::size_t step = 0; step + momentarySteps <= stepPowers_.size(); ++step)
        loudest = std::max(loudest, powerOf(step, momentarySteps));
    return std::max(silentLufs, toLufs(loudest));
}

double Loudness::loudnessEndingAt(double seconds, std::size_t steps) const
{
    // At 3.0 s the end is step 30, just enough for a short-term value; at 2.9 s it is 29 and the
    // answer is -70. A time past the last whole step gives -70 too.
    const auto end = static_cast<std::size_t>(std::lround(seconds / stepSeconds));
    if (end < steps || end > stepPowers_.size())
        return silentLufs;
    return std::max(silentLufs, toLufs(powerOf(end - steps, steps)));
}

double Loudness::momentaryAt(double seconds) const
{
    return loudnessEndingAt(seconds, momentarySteps);
}

double Loudness::shortTermAt(double seconds) const
{
    return loudnessEndingAt(seconds, shortTermSteps);
}

Loudness::Stretch Loudness::loudestStretch(double seconds) const
{
    Stretch loudest{0, silentLufs};
    // A recording shorter than the stretch is measured once, from 0.
    const double last = std::max(0.0, this->seconds() - seconds);
    // A second apart is close enough for stretches of a minute.
    for (double start = 0; start <= last; start += 1) {
        const double lufs = integratedBetween(start, start + seconds);
        // Only a louder stretch replaces the one held, so the earliest of equals wins and silence
        // gives start 0 at -70.
        if (lufs > loudest.lufs)
            loudest = {start, lufs};
    }
    return loudest;
}

double Loudness::truePeakBetween(double fromSeconds, double toSeconds) const
{
    // The unfinished tenth is in no list yet, so it counts only when the range reaches past the
    // end. `truePeak` asks for a second more than there is for this reason.
    double peak = toSeconds > seconds() ? pendingPeak_ : 0;
    for (std::size_t step = stepAt(fromSeconds); step < stepAt(toSeconds); ++step)
        peak = std::max(peak, stepPeaks_[step]);
    // The floor keeps the logarithm finite: complete silence reads -200 dB.
    return 20 * std::log10(std::max(peak, 1e-10));
}

double Loudness::samplePeak() const
{
    return 20 * std::log10(std::max(samplePeak_, 1e-10));
}

double Loudness::seconds() const
{
    return static_cast<double>(stepPowers_.size() * stepFrames_ + pendingFrames_) / sampleRate_;
}

std::string Loudness::summary() const
{
    return fmt::format("{:.1f} s: {:.1f} LUFS integrated, loudest 400 ms {:.1f} LUFS, true peak {:.1f} dBTP, sample "
                       "peak {:.1f} dBFS, {} clipped samples",
                       seconds(), integrated(), loudestMomentary(), truePeak(), samplePeak(), clippedSamples());
}

} // namespace meter
