#pragma once

#include "platform/audio/Sound.h"

#include <atomic>
#include <vector>

namespace platform {

/// Music goes under the effects, by the levels that both were made at.
enum class Bus { effects, music };

/// The loudest that a sound plays, or all of them, against their recordings: a larger volume is taken as this, and one
/// that is no number as silence.
inline constexpr float loudestVolume = 16;

/// One playing of a sound, shared between its channel and the sink, which may read it from another thread.
struct Voice {
    const Sound sound;
    const double startMs;
    const int repeats;
    const Bus bus = Bus::effects;
    std::atomic<float> volume = 1;
    std::atomic<bool> stopped = false;
};

/// Where sound goes. Positions and end notices follow the host's clock, so the game behaves alike with any sink or
/// none.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    /// The voices that one turn of the game started, together.
    virtual void play(std::vector<std::shared_ptr<const Voice>> voices) = 0;
    virtual void setMasterVolume(double volume) = 0;
};

} // namespace platform
