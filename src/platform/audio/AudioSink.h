#pragma once

#include "platform/audio/Sound.h"

#include <atomic>

namespace platform {

/// One playing of a sound, shared between its channel and the sink, which may read it from another thread.
struct Voice {
    const Sound sound;
    const double startMs;
    const int repeats;
    std::atomic<float> volume = 1;
    std::atomic<bool> stopped = false;
};

/// Where sound goes. Positions and end notices follow the host's clock, so the game behaves alike with any sink or
/// none.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void play(std::shared_ptr<const Voice> voice) = 0;
    virtual void setMasterVolume(double volume) = 0;
};

} // namespace platform
