#pragma once

namespace platform::headroom {

/// The rule that keeps the game's sound clear of full scale, which the mixer, the sound baker, their tests and the
/// notes on adding a sound all take from here. In dB against full scale.
///
/// A loudspeaker's converter rises between the samples, by up to a dB or so after a sharp blow, so the mixer holds
/// its sum this far under full scale, with a limiter.
inline constexpr double ceilingDb = -2.5;
/// Vorbis may add about this much to a sharp peak.
inline constexpr double encoderOvershootDb = 0.5;
/// Every effect is baked with its peaks at most this high, so that one blow at full volume stays under the ceiling
/// and never sets off the limiter, which is left for the moments when several land together.
inline constexpr double effectPeakDb = ceilingDb - encoderOvershootDb;

} // namespace platform::headroom
