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
///   they would only add up to a louder click.
/// - Sounds that play at once are held as a crowd is, so that their sum grows with the logarithm of their number
///   rather than with the number: copies of one sound whenever they started (ten arrows sound like a volley, not like
///   ten times one arrow), and different effects that started in one turn, three or more a little more as they
///   strike. The hold eases as the crowd thins.
/// - A din of effects that goes on is turned down slowly, so that a busy battle is not much louder than a calm one.
/// - A limiter turns the sum down where it would still clip, looking a millisecond and a half ahead so that it can
///   turn down smoothly, which a loudspeaker's converter would otherwise answer with peaks between the samples.
///
/// The music goes under the effects by the levels that both were made at: nothing but the limiter turns it.
/// Every voice keeps its channel, its position and its end whatever the mixer makes of it. Tracks are made and
/// destroyed by `play`, on the game's thread, so that the thread that mixes never waits for memory.
class Mixer final : public AudioSink {
public:
    static constexpr int sampleRate = 44100;
    /// How far ahead the limiter looks: what is heard comes one frame less than this after the buses it is made of.
    static constexpr std::size_t lookAheadFrames = 64;
    /// Where a din of effects begins to be held back, as a mean square in dB against full scale over the last second
    /// or so.
    static constexpr float levelAboveDb = -34;
    /// Sounds beyond this many at once, which the game's channels never come near, are not heard.
    static constexpr std::size_t mostTracks = 256;

    Mixer();
    ~Mixer() override;

    void play(std::vector<std::shared_ptr<const Voice>> voices) override;
    void setMasterVolume(double volume) override;

    /// Fills `out` with what is heard next. One thread calls it, which need not be the main one. Where `effects` and
    /// `music` are given, of the same size, they get the two buses as they went into `out`, before the limiter.
    void mix(std::span<StereoSample> out, std::span<StereoSample> effects = {}, std::span<StereoSample> music = {});

    /// The least gain that the limiter has applied since the last call, 1 where it did nothing.
    float takeLowestLimiterGain() { return lowestLimiterGain_.exchange(1); }

private:
    class Track;

    void mixPart(std::span<StereoSample> out, std::span<StereoSample> effects, std::span<StereoSample> music);
    void holdCrowds();
    void level(std::span<StereoSample> effects);
    void limit(std::span<StereoSample> samples);

    /// The mix is worked out in pieces no longer than this, so that its gains follow the sound however much is asked
    /// at once.
    static constexpr std::size_t partFrames = 512;

    /// Guards the two lists that pass tracks between the threads, and the count of all tracks.
    std::mutex handOverMutex_;
    /// Made by `play`, for the mixer to take on.
    std::vector<std::unique_ptr<Track>> arrivals_;
    /// Done with, for `play` to destroy.
    std::vector<std::unique_ptr<Track>> retired_;
    std::size_t trackCount_ = 0;
    /// The turns of the game that have started sounds, which tells the tracks that started together.
    std::size_t turns_ = 0;
    std::atomic<float> masterVolume_ = 1;

    std::vector<std::unique_ptr<Track>> tracks_;
    std::array<StereoSample, partFrames> effectsPart_;
    std::array<StereoSample, partFrames> musicPart_;

    /// How loud the effects have been over the last second or so, as a mean square, and what they are turned by.
    float effectsDin_ = 0;
    float effectsGain_ = 1;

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
