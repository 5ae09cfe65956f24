#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

inline constexpr int sampleRate = 44100;

/// One channel of audio, with full scale at 1.
using Samples = std::vector<float>;

/// Audio of one or more channels, interleaved.
struct Clip {
    Samples samples;
    std::size_t channels = 1;

    std::size_t frames() const { return samples.size() / channels; }
};

std::size_t framesIn(double seconds);
double fromDecibels(double decibels);
double toDecibels(double amplitude);

double peakOf(const Samples& samples);

/// The RMS level of the loudest tenth of a second, in dB below full scale: roughly how loud the clip strikes the ear.
double levelOf(const Clip& clip);

void amplify(Samples& samples, double factor);

/// Adds `source` to `mix` from sample `offset` on, lengthening `mix` as needed.
void mixInto(Samples& mix, const Samples& source, std::size_t offset, double factor);

/// Cuts the clip to `frames` and lays what rings on after that over its start, so that it repeats without a seam.
void wrapAround(Clip& clip, std::size_t frames);

/// Drops the inaudible end.
void trimTail(Clip& clip);

/// Brings the clip to `level` (see levelOf), limiting whatever would rise above `ceiling`, both in dB. Gives the
/// decibels that the limiter took off the peak.
double master(Clip& clip, double level, double ceiling);

/// Brings a piece of music to `lufs` over its whole length (K-weighted and gated, as a listener hears it), holding its
/// peaks under `ceiling` dB with a limiter that turns down in time for them and back up over a fraction of a second.
void masterLoudness(Clip& clip, double lufs, double ceiling);

/// Of the whole clip, in LUFS.
double integratedLoudnessOf(const Clip& clip);

void fadeEdges(Clip& clip, double inSeconds, double outSeconds);

} // namespace bake::sound
