#pragma once

#include "sound/Clip.h"

#include <map>
#include <string>

namespace bake::sound {

/// Every baked sound by id, decoded from the file that the game is given.
const std::map<std::string, Clip>& recordings();

double secondsOf(const Clip& clip);
Clip excerpt(const Clip& clip, double fromSeconds, double seconds);

/// The RMS level of the whole clip in dB.
double averageLevelOf(const Clip& clip);

/// Loudness as the ear weighs it (K-weighted, in LUFS) of a clip played at `volume`. A mono clip sounds on both
/// loudspeakers, as the game plays it.
struct Loudness {
    double average; ///< over the whole clip, leaving out its near-silences
    double loudest; ///< of its loudest 400 ms
};
Loudness loudnessOf(const Clip& clip, double volume = 1);

/// A coarse spectrogram of a clip's first second and a half, of unit length so that loudness does not count.
std::vector<double> fingerprintOf(const Clip& clip);

} // namespace bake::sound
