/*
 * Plays one sound through a channel of the host's audio. play and playAt store what to play and
 * hand over to startChannel, which onResume uses again to go on from the saved position. A channel
 * that ends by itself leads to complete, which tells the element or starts a looping sound anew,
 * and then releases this one.
 */
#include "playloom/tools/helpers/plSound.h"

#include "platform/Host.h"
#include "playloom/core/plReplay.h"
#include "playloom/tools/plSoundT.h"
#include "playloom/utils/Numbers.h"

#include <limits>

PL_DEFINE_CLASS(plSound);

plSound* plSound::play(plName id, const platform::Sound& sound, bool loop, plName layer)
{
    return playAt(id, sound, 0, loop, layer);
}

plSound* plSound::playAt(plName id, const platform::Sound& sound, double startMs, bool loop, plName layer)
{
    name_ = id;
    sound_ = sound;
    loop_ = loop;
    layer_ = layer;
    return startChannel(startMs);
}

int plSound::length() const
{
    return sound_ ? pl::toWhole(sound_->lengthMs()) : 0;
}

void plSound::setVolume(double volume)
{
    volume_ = volume;
    refreshSoundTransform();
}

void plSound::refreshSoundTransform()
{
    // A volume of 0.5 on a layer at 0.4 gives 0.2, and on a muted layer 0.
    if (channel_)
        channel_->setVolume(layer_.empty() ? volume_ : volume_ * plSoundT::layer(layer_).soundTransform());
}

void plSound::onRelease()
{
    channel_.reset();
    sound_.reset();
    name_ = {};
    loop_ = false;
}

void plSound::onPause()
{
    // The position is read before the exchanged channel is destroyed at the end of the statement,
    // so a paused sound holds no channel.
    if (channel_)
        pausePositionMs_ = std::exchange(channel_, nullptr)->positionMs();
}

void plSound::onResume()
{
    if (pausePositionMs_)
        startChannel(*pausePositionMs_);
}

plSound* plSound::startChannel(double startMs)
{
    constexpr int endlessly = std::numeric_limits<int>::max();
    const platform::Bus bus = layer_.empty() ? platform::Bus::effects : plSoundT::layer(layer_).bus();
    channel_ = platform::Host::current().audio().play(*sound_, startMs, loop_ ? endlessly : 0, bus);
    if (!channel_) {
        log("out of sound channels for sound:", name_);
        release();
        return nullptr;
    }
    refreshSoundTransform();
    channel_->onEnd([this] { complete(); });
    return this;
}

void plSound::complete()
{
    if (released()) {
        log("warning: plSound is completing twice");
        return;
    }
    if (auto* tool = creator()->as<plSoundT>()) {
        if (loop_)
            tool->play(name_, true, layer_);
        else
            tool->element()->callMethod(msg::onSoundEnd, *this);
    }
    // Comes last, because onRelease clears the name and the sound that the code above still uses.
    release();
}

void plSound::stop()
{
    if (!plReplay::running())
        release();
}
