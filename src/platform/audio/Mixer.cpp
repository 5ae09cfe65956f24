#include "platform/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {

namespace {
/// A loudspeaker's converter rises between the samples, by up to a dB or so after a sharp blow, so the sum is held
/// two and a half dB under full scale.
constexpr float ceiling = 0.75F;
constexpr float limiterRecoverySeconds = 0.15F;
} // namespace

/// One voice on its way through the mixer.
class Mixer::Track {
public:
    explicit Track(std::shared_ptr<const Voice> voice)
        : voice_(std::move(voice)), stream_(voice_->sound.bytes()), step_(stream_.rate() / sampleRate),
          repeatsLeft_(voice_->repeats), playedMs_(voice_->startMs), streamIsBehind_(playedMs_ > 0)
    {
    }

    /// Adds its share to `out` and answers whether it has more to give.
    bool addTo(std::span<StereoSample> out, float masterVolume)
    {
        const bool stopped = voice_->stopped;
        const float target = stopped ? 0 : voice_->volume * masterVolume;
        // A change of volume is spread over the block, since a jump would click.
        float gain = gain_.value_or(target);
        const float slope = (target - gain) / static_cast<float>(out.size());
        gain_ = target;

        // Decoding what nobody hears would be most of the work of a game in the background.
        const double fromMs = std::exchange(playedMs_, playedMs_ + 1000.0 * out.size() / sampleRate);
        if (gain == 0 && target == 0) {
            streamIsBehind_ = true;
            return !stopped && playedMs_ < stream_.lengthMs() * (voice_->repeats + 1.0);
        }
        if (std::exchange(streamIsBehind_, false))
            skipTo(fromMs);

        for (StereoSample& sample : out) {
            for (; phase_ >= 1; phase_ -= 1) {
                if (!stepSource())
                    return false;
            }
            const auto between = static_cast<float>(phase_);
            sample.left += gain * (previous_.left + (next_.left - previous_.left) * between);
            sample.right += gain * (previous_.right + (next_.right - previous_.right) * between);
            phase_ += step_;
            gain += slope;
        }
        return !stopped;
    }

private:
    void skipTo(double playedMs)
    {
        const double lengthMs = stream_.lengthMs();
        const double rounds = lengthMs > 0 ? std::min<double>(std::floor(playedMs / lengthMs), voice_->repeats) : 0;
        repeatsLeft_ = voice_->repeats - static_cast<int>(rounds);
        stream_.seek(playedMs - rounds * lengthMs);
        unread_ = {};
    }

    bool stepSource()
    {
        if (unread_.empty())
            unread_ = std::span(decoded_).first(stream_.read(decoded_));
        if (unread_.empty() && repeatsLeft_ > 0) {
            --repeatsLeft_;
            stream_.seek(0);
            unread_ = std::span(decoded_).first(stream_.read(decoded_));
        }
        if (unread_.empty())
            return false;
        previous_ = std::exchange(next_, unread_.front());
        unread_ = unread_.subspan(1);
        return true;
    }

    std::shared_ptr<const Voice> voice_;
    OggStream stream_;
    double step_;
    double phase_ = 1;
    int repeatsLeft_;
    /// From the start of the first round.
    double playedMs_;
    bool streamIsBehind_;
    std::optional<float> gain_;
    std::array<StereoSample, 1024> decoded_;
    std::span<StereoSample> unread_;
    StereoSample previous_;
    StereoSample next_;
};

Mixer::Mixer()
{
    needed_.fill(1);
    least_.fill(1);
}
Mixer::~Mixer() = default;

void Mixer::play(std::shared_ptr<const Voice> voice)
{
    const std::scoped_lock lock(arrivalsMutex_);
    arrivals_.push_back(std::move(voice));
}

void Mixer::mix(std::span<StereoSample> out)
{
    std::vector<std::shared_ptr<const Voice>> arrived;
    {
        const std::scoped_lock lock(arrivalsMutex_);
        arrived.swap(arrivals_);
    }
    for (auto& voice : arrived)
        tracks_.push_back(std::make_unique<Track>(std::move(voice)));

    std::ranges::fill(out, StereoSample{});
    for (auto& track : tracks_) {
        if (!track->addTo(out, masterVolume_))
            track.reset();
    }
    std::erase(tracks_, nullptr);
    limit(out);
}

void Mixer::limit(std::span<StereoSample> samples)
{
    constexpr float recovery = 1 / (limiterRecoverySeconds * sampleRate);
    for (StereoSample& sample : samples) {
        const std::size_t slot = framesSeen_++ % lookAheadFrames;
        const float peak = std::max(std::abs(sample.left), std::abs(sample.right));
        const float needed = peak > ceiling ? ceiling / peak : 1;
        const float leaving = std::exchange(needed_[slot], needed);
        window_[slot] = sample;
        // Mostly nothing needs turning down, and the window's minimum is known without a search.
        if (needed <= windowLeast_)
            windowLeast_ = needed;
        else if (leaving == windowLeast_)
            windowLeast_ = *std::ranges::min_element(needed_);

        // Each of the last windows' minima saw the frame that is heard now, so their average keeps it under the
        // ceiling, and it falls in a ramp where a single minimum would fall in a step.
        const float least = windowLeast_;
        leastSum_ += least - least_[slot];
        least_[slot] = least;
        limiterGain_ =
            std::min(static_cast<float>(leastSum_ / lookAheadFrames), limiterGain_ + (1 - limiterGain_) * recovery);

        const StereoSample heard = window_[(slot + 1) % lookAheadFrames];
        sample = {heard.left * limiterGain_, heard.right * limiterGain_};
    }
}

} // namespace platform
