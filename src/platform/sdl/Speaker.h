#pragma once

#include "platform/audio/Mixer.h"
#include "platform/sdl/Handles.h"

namespace platform {

/// The sound device, which pulls from a mixer on a thread of its own.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Null without a sound device.
    AudioSink* sink() { return device_ != 0 ? &mixer_ : nullptr; }

private:
    Subsystem audio_{SDL_INIT_AUDIO};
    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace platform
