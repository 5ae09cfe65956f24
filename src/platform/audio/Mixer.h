#pragma once

#include "platform/audio/AudioSink.h"
#include "platform/audio/OggStream.h"

#include <mutex>
#include <vector>

namespace platform {

/// Decodes the voices as they play and sums them. A limiter turns the sum down where it would clip.
class Mixer final : public AudioSink {
public:
    static constexpr int sampleRate = 44100;

    Mixer();
    ~Mixer() override;

    void play(std::shared_ptr<const Voice> voice) override;
    void setMasterVolume(double volume) override { masterVolume_ = static_cast<float>(volume); }

    /// Fills `out` with what is heard next. One thread calls it, which need not be the main one.
    void mix(std::span<StereoSample> out);

private:
    class Track;

    void limit(std::span<StereoSample> samples);

    std::mutex arrivalsMutex_;
    std::vector<std::shared_ptr<const Voice>> arrivals_;
    std::atomic<float> masterVolume_ = 1;
    std::vector<std::unique_ptr<Track>> tracks_;
    float limiterGain_ = 1;
};

} // namespace platform
