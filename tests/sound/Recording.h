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

/// A coarse spectrogram of a clip's first second and a half, of unit length so that loudness does not count.
std::vector<double> fingerprintOf(const Clip& clip);

} // namespace bake::sound
