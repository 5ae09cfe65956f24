#pragma once

#include "platform/audio/AudioSink.h"
#include "platform/audio/OggStream.h"

#include <array>
#include <mutex>
#include <vector>

namespace platform {

/// Decodes the voices as they play and sums them. A limiter turns the sum down where it would clip, looking a
/// millisecond and a half ahead so that it can turn down smoothly, which a loudspeaker's converter would otherwise
/// answer with peaks between the samples.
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

    static constexpr std::size_t lookAheadFrames = 64;

    std::mutex arrivalsMutex_;
    std::vector<std::shared_ptr<const Voice>> arrivals_;
    std::atomic<float> masterVolume_ = 1;
    std::vector<std::unique_ptr<Track>> tracks_;
    float limiterGain_ = 1;
    /// The sum over the window ahead, the oldest of which is heard now.
    std::array<StereoSample, lookAheadFrames> window_{};
    /// The gain that each frame of the window needs.
    std::array<float, lookAheadFrames> needed_;
    float windowLeast_ = 1;
    /// The least gain of each of the last windows, and their sum.
    std::array<float, lookAheadFrames> least_;
    double leastSum_ = lookAheadFrames;
    std::size_t framesSeen_ = 0;
};

} // namespace platform
