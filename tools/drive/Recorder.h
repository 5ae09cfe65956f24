#pragma once

#include "meter/Loudness.h"
#include "platform/Clock.h"
#include "platform/audio/Mixer.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Host;
}

namespace drive {

/// Listens to a game without a display: the game's own mixer, which a sound device would pull from, is pulled in step
/// with the simulated clock, and what it gives is measured and, if asked, written to a file of 32-bit float stereo
/// samples at 44.1 kHz. Asked to keep them apart, it writes the effects and the music, as they went into the mix, to
/// two more files beside it, named as it with ".effects" and ".music" added.
class Recorder {
public:
    explicit Recorder(platform::Host& host, const std::string& rawFile = {}, bool apart = false);
    ~Recorder();

    /// Seconds of sound so far, which is the time since the recorder started.
    double seconds() const { return meter_.seconds(); }
    const meter::Loudness& meter() const { return meter_; }

    /// How far the limiter turned the sound down each time it did, in dB, the deepest point of each dip.
    const std::vector<double>& limiterDips() const { return limiterDips_; }
    /// The dips in a line.
    std::string describeLimiter() const;

private:
    void catchUp();
    void noteLimiter();

    platform::Host& host_;
    platform::Mixer mixer_;
    meter::Loudness meter_{platform::Mixer::sampleRate};
    std::optional<std::ofstream> file_;
    std::optional<std::ofstream> effectsFile_;
    std::optional<std::ofstream> musicFile_;
    double startMs_;
    std::size_t mixedFrames_ = 0;
    std::vector<double> limiterDips_;
    bool inDip_ = false;
    std::optional<platform::Timer> timer_;
};

} // namespace drive
