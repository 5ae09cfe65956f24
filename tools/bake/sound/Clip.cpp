#include "sound/Clip.h"

#include <algorithm>
#include <cmath>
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

double master(Clip& clip, double level, double ceiling)
{
    if (peakOf(clip.samples) == 0)
        throw std::runtime_error("it is silent");
    amplify(clip.samples, fromDecibels(level - levelOf(clip)));
    const double peak = peakOf(clip.samples);

    const double knee = fromDecibels(ceiling) / 2;
    for (float& sample : clip.samples) {
        const double excess = std::abs(sample) - knee;
        if (excess > 0)
            sample = static_cast<float>(std::copysign(knee + knee * std::tanh(excess / knee), sample));
    }
    return toDecibels(peak / peakOf(clip.samples));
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
