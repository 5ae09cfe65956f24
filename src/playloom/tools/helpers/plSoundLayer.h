#pragma once

#include "platform/audio/AudioSink.h"
#include "playloom/core/plMessage.h"

namespace msg {
PL_MESSAGE(RefreshSoundTransforms, void());
}

/// A named volume group. A change reaches its playing sounds at once.
class plSoundLayer {
public:
    double volume() const { return volume_; }
    /// On a muted layer it takes effect at `unMute`.
    void setVolume(double volume);

    bool muted() const { return muted_; }
    void setMuted(bool muted);
    void mute() { setMuted(true); }
    void unMute() { setMuted(false); }

    /// What every sound on the layer multiplies its own volume by.
    double soundTransform() const { return muted_ ? 0 : volume_; }

    /// Where the mixer puts the layer's sounds; it applies to those started afterwards.
    platform::Bus bus() const { return bus_; }
    void setBus(platform::Bus bus) { bus_ = bus; }

private:
    double volume_ = 1;
    bool muted_ = false;
    platform::Bus bus_ = platform::Bus::effects;
};
