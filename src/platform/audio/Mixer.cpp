#include "platform/audio/Mixer.h"

#include "platform/audio/Headroom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {

namespace {
const float ceiling = std::pow(10.0F, static_cast<float>(headroom::ceilingDb) / 20);
constexpr float limiterRecoverySeconds = 0.15F;
/// How long the first moment of a sound lasts, where a blow has its sharpest peaks.
constexpr std::size_t strikeFrames = Mixer::sampleRate / 32;

/// How much a din of effects is held back above `Mixer::levelAboveDb`: there the effects grow by one dB for every
/// `levelRatio` dB. It works as slowly as a sound engineer's hand on the fader, so that a blow keeps its edge and
/// only a battle that stays busy is turned down.
constexpr float levelRatio = 4;
constexpr float levelSeconds = 1.0F;
constexpr float levelDownSeconds = 0.4F;
constexpr float levelUpSeconds = 2.0F;

/// Silence for what is no number, and no more than the loudest volume the mixer plays.
float saneVolume(float volume)
{
    return volume > 0 ? std::min(volume, loudestVolume) : 0;
}

/// How much of the way a smoothed value goes to its target over `frames`, with the given time constant.
float shareOfTheWay(std::size_t frames, float seconds)
{
    return 1 - std::exp(-static_cast<float>(frames) / (seconds * Mixer::sampleRate));
}

float powerOf(std::span<const StereoSample> samples)
{
    float sum = 0;
    for (const StereoSample& sample : samples)
        sum += sample.left * sample.left + sample.right * sample.right;
    return samples.empty() ? 0 : sum / (2 * static_cast<float>(samples.size()));
}

/// Multiplies by a gain that goes from one value to another over the samples, since a jump would click.
void rampGain(std::span<StereoSample> samples, float from, float to)
{
    const float slope = (to - from) / static_cast<float>(samples.size());
    for (StereoSample& sample : samples) {
        sample = {sample.left * from, sample.right * from};
        from += slope;
    }
}

/// What each of the sounds of a crowd is multiplied by, given the sum of the squares of their volumes. Sounds that
/// are out of step add up as powers do. Up to the power of one sound at full volume nothing changes; beyond it the
/// sum grows as one plus the logarithm of the power: eight copies 5 dB over one instead of 9.
float gainOfACrowd(float power)
{
    return power > 1 ? std::sqrt((1 + std::log(power)) / power) : 1;
}

/// The same for sounds that strike in step, given the sum of their volumes: their peaks add up as the volumes do,
/// and beyond one sound at full volume they grow as one plus the logarithm of that sum.
float gainOfACrash(float volumes)
{
    return volumes > 1 ? (1 + std::log(volumes)) / volumes : 1;
}

float decibels(float power)
{
    return 10 * std::log10(std::max(power, 1e-12F));
}

} // namespace

/// One sound on its way through the mixer: a voice, or several that started together and play as one.
class Mixer::Track {
public:
    Track(std::shared_ptr<const Voice> voice, std::size_t turn)
        : turn(turn), stream_(voice->sound.bytes()), step_(stream_.rate() / sampleRate), repeatsLeft_(voice->repeats),
          playedMs_(voice->startMs), streamIsBehind_(playedMs_ > 0)
    {
        voices_.push_back(std::move(voice));
    }

    const Voice& first() const { return *voices_.front(); }

    /// The turn of the game that started it.
    const std::size_t turn;
    /// What it is held to as one of a crowd, and, more firmly, in the first moment of a crash.
    float held = 1;
    float struck = 1;
    /// Whether it has given all it had.
    bool done = false;

    /// Whether its first moment, where its sharpest peaks lie, is still being heard.
    bool isStriking() const { return mixedFrames_ < strikeFrames; }

    /// Takes on a voice that would sound exactly the same, and answers whether it could.
    bool join(std::shared_ptr<const Voice>& voice)
    {
        const Voice& mine = first();
        if (voice->sound != mine.sound || voice->startMs != mine.startMs || voice->repeats != mine.repeats ||
            voice->bus != mine.bus)
            return false;
        voices_.push_back(std::move(voice));
        return true;
    }

    /// The loudest volume of its voices that still play; 0 once they have all stopped.
    float volume() const
    {
        float loudest = 0;
        for (const auto& voice : voices_) {
            if (!voice->stopped)
                loudest = std::max(loudest, saneVolume(voice->volume));
        }
        return loudest;
    }

    /// Adds its share to `out` and answers whether it has more to give.
    bool addTo(std::span<StereoSample> out, float volume)
    {
        const bool stopped = std::ranges::all_of(voices_, [](const auto& voice) { return voice->stopped.load(); });
        const float target = stopped ? 0 : volume;
        // A change of volume is spread over the block, since a jump would click.
        float gain = gain_.value_or(target);
        const float slope = (target - gain) / static_cast<float>(out.size());
        gain_ = target;
        mixedFrames_ += out.size();

        // Decoding what nobody hears would be most of the work of a game in the background.
        const double fromMs = std::exchange(playedMs_, playedMs_ + 1000.0 * out.size() / sampleRate);
        if (gain == 0 && target == 0) {
            streamIsBehind_ = true;
            return !stopped && playedMs_ < stream_.lengthMs() * (first().repeats + 1.0);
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
        const int repeats = first().repeats;
        const double rounds = lengthMs > 0 ? std::min<double>(std::floor(playedMs / lengthMs), repeats) : 0;
        repeatsLeft_ = repeats - static_cast<int>(rounds);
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

    std::vector<std::shared_ptr<const Voice>> voices_;
    OggStream stream_;
    double step_;
    double phase_ = 1;
    int repeatsLeft_;
    /// From the start of the first round.
    double playedMs_;
    bool streamIsBehind_;
    std::optional<float> gain_;
    std::size_t mixedFrames_ = 0;
    std::array<StereoSample, 1024> decoded_;
    std::span<StereoSample> unread_;
    StereoSample previous_;
    StereoSample next_;
};

Mixer::Mixer()
{
    needed_.fill(1);
    least_.fill(1);
    arrivals_.reserve(mostTracks);
    retired_.reserve(mostTracks);
    tracks_.reserve(mostTracks);
}
Mixer::~Mixer() = default;

void Mixer::setMasterVolume(double volume)
{
    masterVolume_ = saneVolume(static_cast<float>(volume));
}

void Mixer::play(std::vector<std::shared_ptr<const Voice>> voices)
{
    const std::size_t turn = ++turns_;
    std::vector<std::unique_ptr<Track>> together;
    for (auto& voice : voices) {
        const auto joins = [&](const auto& track) { return track->join(voice); };
        if (std::ranges::none_of(together, joins))
            together.push_back(std::make_unique<Track>(std::move(voice), turn));
    }
    // Different effects that start in one turn, such as a blow, the fall that it causes and the loot that it frees,
    // strike at once and would add up in their first moment, so they are held as a crowd. When three or more strike,
    // their first moments add up as their volumes do rather than as their powers, so for that moment they are held
    // by their volumes.
    float power = 0;
    float sum = 0;
    int count = 0;
    for (const auto& track : together) {
        if (track->first().bus != Bus::effects)
            continue;
        power += track->volume() * track->volume();
        sum += track->volume();
        ++count;
    }
    const float firmer = count >= 3 ? std::min(1.0F, gainOfACrash(sum) / gainOfACrowd(power)) : 1;
    for (const auto& track : together)
        track->struck = track->first().bus == Bus::effects ? firmer : 1;

    // Room is made before the lock, so that the mixer never waits for memory either.
    std::vector<std::unique_ptr<Track>> done;
    done.reserve(mostTracks);
    {
        const std::scoped_lock lock(handOverMutex_);
        done.assign(std::make_move_iterator(retired_.begin()), std::make_move_iterator(retired_.end()));
        retired_.clear();
        trackCount_ -= done.size();
        for (auto& track : together) {
            if (trackCount_ < mostTracks) {
                arrivals_.push_back(std::move(track));
                ++trackCount_;
            }
        }
    }
    // The tracks of `done`, and any that found no room, are destroyed here, outside the lock.
}

void Mixer::mix(std::span<StereoSample> out, std::span<StereoSample> effects, std::span<StereoSample> music)
{
    {
        const std::scoped_lock lock(handOverMutex_);
        for (auto& track : arrivals_)
            tracks_.push_back(std::move(track));
        arrivals_.clear();
    }

    const bool apart = effects.size() == out.size() && music.size() == out.size();
    for (std::size_t from = 0; from < out.size(); from += partFrames) {
        const std::size_t frames = std::min(partFrames, out.size() - from);
        const std::span effectsBus = apart ? effects.subspan(from, frames) : std::span(effectsPart_).first(frames);
        const std::span musicBus = apart ? music.subspan(from, frames) : std::span(musicPart_).first(frames);
        mixPart(out.subspan(from, frames), effectsBus, musicBus);
    }

    limit(out);
}

void Mixer::mixPart(std::span<StereoSample> out, std::span<StereoSample> effects, std::span<StereoSample> music)
{
    std::ranges::fill(effects, StereoSample{});
    std::ranges::fill(music, StereoSample{});
    holdCrowds();
    const float master = masterVolume_;
    bool anyDone = false;
    for (auto& track : tracks_) {
        const std::span bus = track->first().bus == Bus::music ? music : effects;
        const float struck = track->isStriking() ? track->struck : 1;
        track->done = !track->addTo(bus, track->volume() * track->held * struck * master);
        anyDone |= track->done;
    }
    if (anyDone) {
        const std::scoped_lock lock(handOverMutex_);
        for (auto& track : tracks_) {
            if (track->done)
                retired_.push_back(std::move(track));
        }
        std::erase(tracks_, nullptr);
    }

    level(effects);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {effects[i].left + music[i].left, effects[i].right + music[i].right};
}

void Mixer::holdCrowds()
{
    // Copies of one sound and effects that started in one turn that still sound.
    for (const auto& track : tracks_) {
        const bool effect = track->first().bus == Bus::effects;
        float copies = 0;
        float together = 0;
        for (const auto& other : tracks_) {
            const float power = other->volume() * other->volume();
            copies += other->first().sound == track->first().sound ? power : 0;
            together += effect && other->turn == track->turn && other->first().bus == Bus::effects ? power : 0;
        }
        track->held = gainOfACrowd(copies) * (effect ? gainOfACrowd(together) : 1);
    }
}

void Mixer::level(std::span<StereoSample> effects)
{
    const std::size_t frames = effects.size();
    effectsDin_ += (powerOf(effects) - effectsDin_) * shareOfTheWay(frames, levelSeconds);
    // A recording that decodes to nonsense must not silence the effects for good.
    if (!std::isfinite(effectsDin_))
        effectsDin_ = 0;
    const float overDb = std::max(0.0F, decibels(effectsDin_) - Mixer::levelAboveDb);
    const float target = std::pow(10.0F, -overDb * (1 - 1 / levelRatio) / 20);
    const float gain = effectsGain_;
    effectsGain_ +=
        (target - effectsGain_) * shareOfTheWay(frames, target < effectsGain_ ? levelDownSeconds : levelUpSeconds);
    rampGain(effects, gain, effectsGain_);
}

void Mixer::limit(std::span<StereoSample> samples)
{
    constexpr float recovery = 1 / (limiterRecoverySeconds * sampleRate);
    float lowest = 1;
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

        lowest = std::min(lowest, limiterGain_);

        // Rounding can leave a sample a hair over the ceiling.
        const StereoSample heard = window_[(slot + 1) % lookAheadFrames];
        sample = {std::clamp(heard.left * limiterGain_, -ceiling, ceiling),
                  std::clamp(heard.right * limiterGain_, -ceiling, ceiling)};
    }
    lowestLimiterGain_ = std::min(lowestLimiterGain_.load(), lowest);
}

} // namespace platform
