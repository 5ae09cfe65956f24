#pragma once

#include "meter/Loudness.h"
#include "platform/Clock.h"
#include "platform/audio/Mixer.h"

#include <fstream>
#include <optional>

namespace platform {
class Host;
}

namespace drive {

/// Listens to a game without a display: the game's own mixer, which a sound device would pull from, is pulled in step
/// with the simulated clock, and what it gives is measured and, if asked, written to a file of 32-bit float stereo
/// samples at 44.1 kHz.
class Recorder {
public:
    explicit Recorder(platform::Host& host, const std::string& rawFile = {});
    ~Recorder();

    /// Seconds of sound so far, which is the time since the recorder started.
    double seconds() const { return meter_.seconds(); }
    const meter::Loudness& meter() const { return meter_; }

private:
    void catchUp();

    platform::Host& host_;
    platform::Mixer mixer_;
    meter::Loudness meter_{platform::Mixer::sampleRate};
    std::optional<std::ofstream> file_;
    double startMs_;
    std::size_t mixedFrames_ = 0;
    std::optional<platform::Timer> timer_;
};

} // namespace drive
