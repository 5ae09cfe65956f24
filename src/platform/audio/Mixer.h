#pragma once

#include "platform/audio/AudioSink.h"
#include "platform/audio/OggStream.h"

#include <array>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

/// Decodes the voices as they play and sums them, as a listener would want to hear them:
/// - Copies of one sound that start in the same turn play as one, at the loudest of their volumes, since in step
///   they would only add up to a louder click. Different effects that start in one turn are held a little, as a
///   crowd is, and three or more a little more as they strike.
/// - Copies of one sound that play at once are turned down together, so that their sum grows with the logarithm of
///   their number rather than with the number: ten arrows sound like a volley, not like ten times one arrow.
/// - A din of effects that goes on is turned down slowly, so that a busy battle is not much louder than a calm one;
///   then all the effects are turned up by `effectsGainDb`.
/// - The music steps back a few dB while effects are to be heard over it.
/// - A limiter turns the sum down where it would still clip, looking a millisecond and a half ahead so that it can
///   turn down smoothly, which a loudspeaker's converter would otherwise answer with peaks between the samples.
///
/// Every voice keeps its channel, its position and its end whatever the mixer makes of it.
class Mixer final : public AudioSink {
public:
    static constexpr int sampleRate = 44100;
    /// The effects are turned up by this much, in dB, once a din of them has been held back: since copies no longer
    /// add up to a wall, a battle would otherwise sit a dB or two under a game's loudness. The sound baker keeps every
    /// effect's peaks low enough for it.
    static constexpr float effectsGainDb = 2;
    /// Where a din of effects begins to be held back, as a mean square in dB against full scale over the last second
    /// or so.
    static constexpr float levelAboveDb = -29;

    Mixer();
    ~Mixer() override;

    void play(std::vector<std::shared_ptr<const Voice>> voices) override;
    void setMasterVolume(double volume) override { masterVolume_ = static_cast<float>(volume); }

    /// Fills `out` with what is heard next. One thread calls it, which need not be the main one. Where `effects` and
    /// `music` are given, of the same size, they get the two buses as they went into `out`, before the limiter.
    void mix(std::span<StereoSample> out, std::span<StereoSample> effects = {}, std::span<StereoSample> music = {});

    /// The least gain that the limiter has applied since the last call, 1 where it did nothing.
    float takeLowestLimiterGain() { return lowestLimiterGain_.exchange(1); }

private:
    class Track;

    void mixPart(std::span<StereoSample> out, std::span<StereoSample> effects, std::span<StereoSample> music);
    /// What every copy of each sound is multiplied by, in the order of the tracks.
    std::vector<float> crowdGains() const;
    void level(std::span<StereoSample> effects);
    void duck(std::span<StereoSample> music, float effectsPower, float musicPower);
    void limit(std::span<StereoSample> samples);

    static constexpr std::size_t lookAheadFrames = 64;
    /// The mix is worked out in pieces no longer than this, so that its gains follow the sound however much is asked
    /// at once.
    static constexpr std::size_t partFrames = 512;

    std::mutex arrivalsMutex_;
    std::vector<std::vector<std::shared_ptr<const Voice>>> arrivals_;
    std::atomic<float> masterVolume_ = 1;
    std::vector<std::unique_ptr<Track>> tracks_;
    std::array<StereoSample, partFrames> effectsPart_;
    std::array<StereoSample, partFrames> musicPart_;

    /// How loud the effects have been over the last second or so, as a mean square, and what they are turned by.
    float effectsDin_ = 0;
    float effectsGain_ = 1;
    /// How loud each bus has lately been, as mean squares.
    float effectsLevel_ = 0;
    float musicLevel_ = 0;
    float musicGain_ = 1;

    float limiterGain_ = 1;
    std::atomic<float> lowestLimiterGain_ = 1;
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
