#pragma once

#include "platform/Clock.h"
#include "platform/Signal.h"
#include "platform/audio/AudioSink.h"

#include <optional>

namespace platform {

/// A sound that is playing. Destroying the channel stops it.
class SoundChannel {
public:
    ~SoundChannel();

    double volume() const { return volume_; }
    void setVolume(double volume);

    /// How far into the recording it is.
    double positionMs() const;

    /// Sets what is called, as an event of its own, when the last repeat has ended. It may destroy the channel.
    void onEnd(std::function<void()> callback) { onEnd_ = std::move(callback); }

private:
    friend class Audio;
    SoundChannel(std::shared_ptr<Voice> voice, std::shared_ptr<void> seat);
    void end();

    std::shared_ptr<Voice> voice_;
    std::shared_ptr<void> seat_;
    std::function<void()> onEnd_;
    std::optional<Timer> endTimer_;
    double startedAtMs_;
    double volume_ = 1;
};

/// The host's sound channels and the volume over all of them.
class Audio {
public:
    static constexpr int channelCount = 32;

    /// Plays from `startMs` to the end and then `repeats` more times from the beginning; a repeating sound takes
    /// `startMs` modulo its length. Null when every channel is in use.
    [[nodiscard]] std::unique_ptr<SoundChannel> play(const Sound& sound, double startMs = 0, int repeats = 0,
                                                     Bus bus = Bus::effects);

    double masterVolume() const { return masterVolume_; }
    void setMasterVolume(double volume);

    int channelsInUse() const { return static_cast<int>(seats_.use_count()) - 1; }

    /// Null plays silently.
    void setSink(AudioSink* sink);

    Signal<const Sound&> started;

private:
    void handOver();

    AudioSink* sink_ = nullptr;
    std::vector<std::shared_ptr<Voice>> starting_;
    double masterVolume_ = 1;
    std::shared_ptr<void> seats_ = std::make_shared<char>(); ///< Every channel in use holds a copy.
};

} // namespace platform
