/*
 * Lets vorbisfile decode a recording in memory, through callbacks that read the borrowed bytes at
 * an offset they share. The constructor drops the handle when opening fails, and without a handle
 * the rate, the length and each read are 0 and seeking does nothing. Reads go on from where the
 * last read or seek ended.
 */
#include "platform/audio/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace platform {

OggStream::OggStream(std::string_view bytes) : bytes_(bytes), file_(std::make_unique<OggVorbis_File>())
{
    const ov_callbacks fromMemory{
        .read_func =
            [](void* out, std::size_t size, std::size_t count, void* source) {
                auto& self = *static_cast<OggStream*>(source);
                const std::size_t copied = self.bytes_.copy(static_cast<char*>(out), size * count, self.offset_);
                self.offset_ += copied;
                return copied / size;
            },
        .seek_func =
            [](void* source, ogg_int64_t offset, int whence) {
                auto& self = *static_cast<OggStream*>(source);
                const std::size_t base = whence == SEEK_SET   ? 0
                                         : whence == SEEK_CUR ? self.offset_
                                                              : self.bytes_.size();
                // Never past the size, where `copy` in the read callback would throw. A negative
                // offset works by unsigned wraparound: -200 from the end of 1000 bytes gives 800.
                self.offset_ = std::min(base + static_cast<std::size_t>(offset), self.bytes_.size());
                return 0;
            },
        .close_func = nullptr,
        .tell_func = [](void* source) { return static_cast<long>(static_cast<OggStream*>(source)->offset_); },
    };
    if (ov_open_callbacks(this, file_.get(), nullptr, 0, fromMemory) != 0)
        file_.reset();
}

OggStream::~OggStream()
{
    if (file_)
        ov_clear(file_.get());
}

double OggStream::rate() const
{
    return file_ ? static_cast<double>(ov_info(file_.get(), -1)->rate) : 0;
}

double OggStream::lengthMs() const
{
    return file_ ? std::max(0.0, ov_time_total(file_.get(), -1) * 1000) : 0;
}

void OggStream::seek(double positionMs)
{
    // A position that the library refuses, such as one past the end, becomes the end, so that the
    // next read answers 0.
    if (file_ && ov_time_seek(file_.get(), positionMs / 1000) != 0)
        ov_pcm_seek(file_.get(), ov_pcm_total(file_.get(), -1));
}

std::size_t OggStream::read(std::span<StereoSample> out)
{
    float** channels = nullptr;
    const long count = file_ ? ov_read_float(file_.get(), &channels, static_cast<int>(out.size()), nullptr) : 0;
    if (count <= 0)
        return 0;
    // A mono recording gives its one channel to both sides.
    const float* right = channels[ov_info(file_.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i)
        out[i] = {channels[0][i], right[i]};
    return static_cast<std::size_t>(count);
}

} // namespace platform
