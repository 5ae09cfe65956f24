#pragma once

#include "core/SoundLayers.h"
#include "playloom/tools/plSoundT.h"

/// Keeps hold of a looping sound, so that it can be stopped.
class SoundLoop {
public:
    /// Stops the one that it held before. Takes null, which is what comes of a sound that did not start. One that
    /// goes on in spite of the stop, as in a replay, stays held.
    void hold(plSound* sound)
    {
        stop();
        if (!sound_)
            sound_ = sound;
    }

    void stop()
    {
        if (sound_)
            sound_->stop();
    }

private:
    plHandle<plSound> sound_;
};
