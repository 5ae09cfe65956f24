#pragma once

#include "sound/Clip.h"

#include <map>
#include <string>
#include <vector>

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
/// The loudness of every 3 s of a loop played at `volume`, a tenth of a second apart, the last of them running on over
/// the seam into the loop's start as the game plays it. Sorted, from the quietest.
std::vector<double> shortTermLoudnessOfLoop(const Clip& clip, double volume = 1);

/// A coarse spectrogram of a clip's first second and a half, of unit length so that loudness does not count.
std::vector<double> fingerprintOf(const Clip& clip);

} // namespace bake::sound
