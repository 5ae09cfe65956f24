#pragma once

#include "core/SoundLayers.h"
#include "playloom/tools/plSoundT.h"

/// Keeps hold of a looping sound, so that it can be stopped.
class SoundLoop {
public:
    /// Stops the one that it held before. Takes null, which is what comes of a sound that did not start.
    void hold(plSound* sound)
    {
        stop();
        sound_ = sound;
    }

    void stop()
    {
        if (sound_)
            sound_->release();
    }

private:
    plHandle<plSound> sound_;
};
