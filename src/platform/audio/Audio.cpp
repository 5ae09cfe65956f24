#include "platform/audio/Audio.h"

#include "platform/EventLoop.h"
#include "platform/audio/AudioSink.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

double atLeastZero(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

double saneVolume(double volume)
{
    return std::min<double>(atLeastZero(volume), loudestVolume);
}

double positionWithin(double lengthMs, double positionMs, bool repeats)
{
    return repeats && lengthMs > 0 ? std::fmod(positionMs, lengthMs) : std::min(positionMs, lengthMs);
}

} // namespace

SoundChannel::SoundChannel(std::shared_ptr<Voice> voice, std::shared_ptr<void> seat)
    : voice_(std::move(voice)), seat_(std::move(seat)), startedAtMs_(now())
{
    const double lengthMs = voice_->sound.lengthMs();
    // A loop of no length must not end, or whoever keeps it going would restart it all the time.
    if (lengthMs > 0 || voice_->repeats == 0)
        endTimer_.emplace(lengthMs * (voice_->repeats + 1.0) - voice_->startMs, [this] { end(); });
}

SoundChannel::~SoundChannel()
{
    // The speaker lags a little behind the clock, so a sound that has ended is left to ring out.
    if (seat_)
        voice_->stopped = true;
}

void SoundChannel::setVolume(double volume)
{
    volume_ = volume;
    voice_->volume = static_cast<float>(saneVolume(volume));
}

double SoundChannel::positionMs() const
{
    return positionWithin(voice_->sound.lengthMs(), voice_->startMs + now() - startedAtMs_, voice_->repeats > 0);
}

void SoundChannel::end()
{
    endTimer_.reset();
    seat_.reset();
    if (const auto callback = std::move(onEnd_))
        callback();
}

std::unique_ptr<SoundChannel> Audio::play(const Sound& sound, double startMs, int repeats, Bus bus)
{
    if (channelsInUse() >= channelCount)
        return nullptr;

    startMs = positionWithin(sound.lengthMs(), atLeastZero(startMs), repeats > 0);
    const std::shared_ptr<Voice> voice(new Voice{sound, startMs, std::max(0, repeats), bus});
    if (sink_) {
        // Handed over after this turn, so that it is never heard before its player has set the volume, and together
        // with the others of the turn, so that the mixer knows which copies of a sound start as one.
        if (starting_.empty())
            EventLoop::current().post([this] { handOver(); });
        starting_.push_back(voice);
    }
    std::unique_ptr<SoundChannel> channel(new SoundChannel(voice, seats_));
    started.emit(sound);
    return channel;
}

void Audio::handOver()
{
    std::vector<std::shared_ptr<const Voice>> voices;
    for (auto& voice : std::exchange(starting_, {})) {
        if (!voice->stopped)
            voices.push_back(std::move(voice));
    }
    if (sink_ && !voices.empty())
        sink_->play(std::move(voices));
}

void Audio::setMasterVolume(double volume)
{
    masterVolume_ = volume;
    if (sink_)
        sink_->setMasterVolume(saneVolume(volume));
}

void Audio::setSink(AudioSink* sink)
{
    sink_ = sink;
    setMasterVolume(masterVolume_);
}

} // namespace platform
