/*
 * Pulls the game's mixer in step with the simulated clock and measures what comes out. The
 * constructor makes the mixer the sink of the host's audio and starts a timer; each tick mixes the
 * frames that have come due, hands them to the meter and the files, and notes how far the limiter
 * went down. The host must outlive the recorder, whose destructor still calls it.
 */
#include "drive/Recorder.h"

#include "platform/Host.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace drive {

namespace {
/// As much as a sound device asks for at a time.
constexpr std::size_t blockFrames = 1024;
/// Less than a listener could tell.
constexpr double unheardDipDb = -0.1;

// Does nothing for a file that was not asked for, so catchUp need not ask which are open.
void write(std::optional<std::ofstream>& file, std::span<const platform::StereoSample> samples)
{
    if (file)
        file->write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
}

} // namespace

Recorder::Recorder(platform::Host& host, const std::string& rawFile, bool apart)
    : host_(host), startMs_(platform::now())
{
    if (!rawFile.empty()) {
        file_.emplace(rawFile, std::ios::binary);
        if (apart) {
            effectsFile_.emplace(rawFile + ".effects", std::ios::binary);
            musicFile_.emplace(rawFile + ".music", std::ios::binary);
        }
    }
    host_.audio().setSink(&mixer_);
    // About 23.2 ms, the length of one block. The timer is the last member and so the first
    // destroyed, before the mixer and files that its callback uses.
    timer_.emplace(1000.0 * blockFrames / platform::Mixer::sampleRate, [this] { catchUp(); });
}

Recorder::~Recorder()
{
    // The mixer is a member and dies with the recorder, so the audio must let go of it first.
    host_.audio().setSink(nullptr);
}

std::string Recorder::describeLimiter() const
{
    const auto deeperThan = [&](double db) {
        return std::ranges::count_if(limiterDips_, [&](double dip) { return dip < db; });
    };
    const double deepest = limiterDips_.empty() ? 0 : std::ranges::min(limiterDips_);
    return fmt::format("the limiter turned the sound down {} times, {} of them by more than 1 dB and {} by more than 3 "
                       "dB, {:.1f} dB at the deepest",
                       limiterDips_.size(), deeperThan(-1), deeperThan(-3), deepest);
}

void Recorder::catchUp()
{
    // Counted from the start and not from the last tick, so rounding never adds up. After 100 ms
    // 4410 frames are due; mixed in one go, they make four blocks of 1024 and one of 314.
    const auto dueFrames =
        static_cast<std::size_t>(std::floor((platform::now() - startMs_) * platform::Mixer::sampleRate / 1000));
    std::array<platform::StereoSample, blockFrames> block;
    std::array<platform::StereoSample, blockFrames> effects;
    std::array<platform::StereoSample, blockFrames> music;
    while (mixedFrames_ < dueFrames) {
        const std::size_t frames = std::min(blockFrames, dueFrames - mixedFrames_);
        const std::span out = std::span(block).first(frames);
        mixer_.mix(out, std::span(effects).first(frames), std::span(music).first(frames));
        mixedFrames_ += out.size();
        noteLimiter();
        meter_.add(reinterpret_cast<const float*>(out.data()), out.size(), 2);
        write(file_, out);
        write(effectsFile_, std::span(effects).first(frames));
        write(musicFile_, std::span(music).first(frames));
    }
}

void Recorder::noteLimiter()
{
    // A gain of 0.5 is about -6 dB. The floor keeps a gain of zero from reaching the logarithm.
    const double db = 20 * std::log10(std::max(mixer_.takeLowestLimiterGain(), 1e-6F));
    if (db >= unheardDipDb) {
        inDip_ = false;
        return;
    }
    // Only the first block of a dip adds an entry; later ones deepen it. Blocks at -2, -4, -1 and
    // 0 dB leave a single dip of -4.
    if (!std::exchange(inDip_, true))
        limiterDips_.push_back(db);
    limiterDips_.back() = std::min(limiterDips_.back(), db);
}

} // namespace drive
