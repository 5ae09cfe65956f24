#include "sound/Clip.h"

#include "meter/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <stdexcept>

namespace bake::sound {

std::size_t framesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double fromDecibels(double decibels)
{
    return std::pow(10.0, decibels / 20);
}

double toDecibels(double amplitude)
{
    return 20 * std::log10(amplitude);
}

double peakOf(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double levelOf(const Clip& clip)
{
    const std::size_t window = framesIn(0.1) * clip.channels;
    const auto energyAt = [&](std::size_t i) { return double{clip.samples[i]} * clip.samples[i]; };
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        energy += energyAt(i) - (i >= window ? energyAt(i - window) : 0);
        loudest = std::max(loudest, energy);
    }
    return toDecibels(std::sqrt(loudest / static_cast<double>(window)));
}

void amplify(Samples& samples, double factor)
{
    for (float& sample : samples)
        sample *= static_cast<float>(factor);
}

void mixInto(Samples& mix, const Samples& source, std::size_t offset, double factor)
{
    mix.resize(std::max(mix.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        mix[offset + i] += static_cast<float>(factor) * source[i];
}

void wrapAround(Clip& clip, std::size_t frames)
{
    const std::size_t length = frames * clip.channels;
    for (std::size_t i = length; i < clip.samples.size(); ++i)
        clip.samples[i % length] += clip.samples[i];
    clip.samples.resize(length);
}

void trimTail(Clip& clip)
{
    const double inaudible = peakOf(clip.samples) * fromDecibels(-48);
    const auto last = std::find_if(clip.samples.rbegin(), clip.samples.rend(),
                                   [=](float sample) { return std::abs(sample) > inaudible; });
    const auto kept = static_cast<std::size_t>(clip.samples.rend() - last);
    clip.samples.resize(kept - kept % clip.channels);
}

namespace {

/// The limiter turns down over this much before a peak, quickly enough to keep a drum's attack, slowly enough not to
/// be heard as a click.
constexpr double limiterLookAheadSeconds = 0.005;
/// Music comes back up slowly enough not to pump; a blow has died away by then.
constexpr double musicReleaseSeconds = 0.12;
constexpr double blowReleaseSeconds = 0.01;

/// For every frame, the gain that keeps it under the ceiling.
std::vector<double> neededGains(const Clip& clip, double ceiling)
{
    std::vector<double> needed(clip.frames(), 1);
    for (std::size_t frame = 0; frame < needed.size(); ++frame) {
        for (std::size_t channel = 0; channel < clip.channels; ++channel) {
            const double size = std::abs(clip.samples[frame * clip.channels + channel]);
            if (size > ceiling)
                needed[frame] = std::min(needed[frame], ceiling / size);
        }
    }
    return needed;
}

/// The least of each frame and the `window - 1` after it.
std::vector<double> leastAhead(const std::vector<double>& values, std::size_t window)
{
    std::vector<double> least(values.size());
    std::deque<std::size_t> candidates;
    for (std::size_t index = values.size(); index-- > 0;) {
        while (!candidates.empty() && values[candidates.back()] >= values[index])
            candidates.pop_back();
        candidates.push_back(index);
        if (candidates.front() >= index + window)
            candidates.pop_front();
        least[index] = values[candidates.front()];
    }
    return least;
}

void limit(Clip& clip, double ceiling, double releaseSeconds)
{
    const std::size_t window = std::max<std::size_t>(1, framesIn(limiterLookAheadSeconds));
    const std::vector<double> least = leastAhead(neededGains(clip, ceiling), window);
    // Averaged over the window behind it, every frame's gain is made of minima that each saw that frame, so no peak
    // gets through; and the gain falls in a ramp rather than a step. Before the first frame it stands as for the
    // first, whose minimum saw all of the first window.
    const double recovery = 1 / (releaseSeconds * sampleRate);
    double sum = least.empty() ? 0 : static_cast<double>(window) * least.front();
    double gain = 1;
    for (std::size_t frame = 0; frame < least.size(); ++frame) {
        sum += least[frame] - least[frame >= window ? frame - window : 0];
        gain = std::min(sum / static_cast<double>(window), gain + (1 - gain) * recovery);
        for (std::size_t channel = 0; channel < clip.channels; ++channel)
            clip.samples[frame * clip.channels + channel] *= static_cast<float>(gain);
    }
}

} // namespace

double master(Clip& clip, double level, double ceiling)
{
    if (peakOf(clip.samples) == 0)
        throw std::runtime_error("it is silent");
    amplify(clip.samples, fromDecibels(level - levelOf(clip)));
    const double peak = peakOf(clip.samples);
    limit(clip, fromDecibels(ceiling), blowReleaseSeconds);
    return toDecibels(peak / peakOf(clip.samples));
}

double integratedLoudnessOf(const Clip& clip)
{
    meter::Loudness meter(sampleRate);
    meter.add(clip.samples.data(), clip.frames(), clip.channels);
    return meter.integrated();
}

void masterLoudness(Clip& clip, double lufs, double ceiling)
{
    if (peakOf(clip.samples) == 0)
        throw std::runtime_error("it is silent");
    // Limiting takes a little loudness away, which the second round gives back.
    for (int round = 0; round < 2; ++round) {
        amplify(clip.samples, fromDecibels(lufs - integratedLoudnessOf(clip)));
        limit(clip, fromDecibels(ceiling), musicReleaseSeconds);
    }
}

void fadeEdges(Clip& clip, double inSeconds, double outSeconds)
{
    const auto ramp = [&](auto sample, double seconds) {
        const std::size_t length = std::min(framesIn(seconds), clip.frames()) * clip.channels;
        for (std::size_t i = 0; i < length; ++i, ++sample) {
            const double progress = static_cast<double>(i) / static_cast<double>(length);
            *sample *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * progress));
        }
    };
    ramp(clip.samples.begin(), inSeconds);
    ramp(clip.samples.rbegin(), outSeconds);
}

} // namespace bake::sound
