#include "drive/Recorder.h"

#include "platform/Host.h"

#include <array>
#include <cmath>

namespace drive {

namespace {
/// As much as a sound device asks for at a time.
constexpr std::size_t blockFrames = 1024;
} // namespace

Recorder::Recorder(platform::Host& host, const std::string& rawFile) : host_(host), startMs_(platform::now())
{
    if (!rawFile.empty())
        file_.emplace(rawFile, std::ios::binary);
    host_.audio().setSink(&mixer_);
    timer_.emplace(1000.0 * blockFrames / platform::Mixer::sampleRate, [this] { catchUp(); });
}

Recorder::~Recorder()
{
    host_.audio().setSink(nullptr);
}

void Recorder::catchUp()
{
    const auto dueFrames =
        static_cast<std::size_t>(std::floor((platform::now() - startMs_) * platform::Mixer::sampleRate / 1000));
    std::array<platform::StereoSample, blockFrames> block;
    while (mixedFrames_ < dueFrames) {
        const std::span out = std::span(block).first(std::min(blockFrames, dueFrames - mixedFrames_));
        mixer_.mix(out);
        mixedFrames_ += out.size();
        const auto* samples = reinterpret_cast<const float*>(out.data());
        meter_.add(samples, out.size(), 2);
        if (file_)
            file_->write(reinterpret_cast<const char*>(samples), static_cast<std::streamsize>(out.size_bytes()));
    }
}

} // namespace drive
