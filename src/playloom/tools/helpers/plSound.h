#pragma once

#include "platform/audio/Audio.h"
#include "playloom/plElement.h"
#include "playloom/tools/helpers/plSoundLayer.h"

#include <memory>
#include <optional>

class plSound;

namespace msg {
/// A sound that does not loop has ended by itself.
PL_CALLBACK(onSoundEnd, void(plSound& sound));
} // namespace msg

/// One playing sound, owned by the sound tool that started it. Releasing it stops it.
class plSound : public plElement {
    PL_DECLARE_CLASS(plSound, plElement);

public:
    /// Both answer this sound, or release it and answer null when no channel is free.
    plSound* play(plName id, const platform::Sound& sound, bool loop, plName layer = {});
    plSound* playAt(plName id, const platform::Sound& sound, double startMs, bool loop, plName layer = {});

    plName name() const { return name_; }
    plName layer() const { return layer_; }
    /// In whole milliseconds.
    int length() const;
    /// Null while paused.
    const platform::SoundChannel* channel() const { return channel_.get(); }

    double volume() const { return volume_; }
    void setVolume(double volume);
    void refreshSoundTransform();

    /// Releases it, unless a replay asks (see plReplay).
    void stop();

    void soundPause() { pause(); }
    void soundResume() { resume(); }

private:
    void onCreate() override { listen(); }
    void onRelease() override;
    void onPause() override;
    void onResume() override;
    PL_METHOD(void, onRefreshSoundTransforms)() { refreshSoundTransform(); }

    plSound* startChannel(double startMs);
    void complete();

    plName name_;
    plName layer_;
    std::optional<platform::Sound> sound_;
    std::unique_ptr<platform::SoundChannel> channel_;
    std::optional<double> pausePositionMs_;
    double volume_ = 1;
    bool loop_ = false;
};
