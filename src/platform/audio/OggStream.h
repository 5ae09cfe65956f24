#pragma once

#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace platform {

struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Decodes an Ogg Vorbis recording in memory, a little at a time.
class OggStream {
public:
    /// Borrows `bytes`. If they are no recording, the stream is empty.
    explicit OggStream(std::string_view bytes);
    ~OggStream();

    /// Samples a second; 0 for an empty stream.
    double rate() const;
    double lengthMs() const;
    void seek(double positionMs);

    /// Fills the front of `out` and answers with how many samples: 0 at the end.
    std::size_t read(std::span<StereoSample> out);

private:
    std::string_view bytes_;
    std::size_t offset_ = 0;
    std::unique_ptr<OggVorbis_File> file_;
};

} // namespace platform
