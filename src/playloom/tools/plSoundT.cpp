/*
 * Keeps one registry of sounds, layers and master volume for the application, and plays sounds
 * through objects that each tool creates. `play` and `playAt` both end in `start`, which looks up
 * the id and makes a new `plSound`, so that `stop` can release them by class.
 */
#include "playloom/tools/plSoundT.h"

#include "platform/Host.h"
#include "playloom/core/plReplay.h"
#include "playloom/plElement.h"

#include <unordered_map>

PL_DEFINE_CLASS(plSoundT);

namespace {

struct SoundSystem {
    std::unordered_map<plName, platform::Sound> sounds;
    std::unordered_map<plName, plSoundLayer> layers;
    double masterVolume = 1;
    bool muted = false;
};

plAppLocal<SoundSystem> shared;

platform::Audio& audio()
{
    return platform::Host::current().audio();
}

} // namespace

plSoundT& plElement::sound()
{
    return getTool<plSoundT>("sound", -0.11);
}

const platform::Sound& plSoundT::add(const platform::Sound& sound, plName id)
{
    // The reference outlives later additions, since the map does not move its elements, but not a
    // `remove` of this id.
    return shared->sounds.try_emplace(id, sound).first->second;
}

void plSoundT::remove(plName id)
{
    shared->sounds.erase(id);
}

plSound* plSoundT::play(plName id, bool loop, plName layer)
{
    return start(id, 0, loop, layer);
}

plSound* plSoundT::playAt(plName id, double startMs, plName layer)
{
    return start(id, startMs, false, layer);
}

plSound* plSoundT::start(plName id, double startMs, bool loop, plName layer)
{
    const auto registered = shared->sounds.find(id);
    // A replay makes no sound: the caller gets null, as for an unknown id.
    if (registered == shared->sounds.end() || plReplay::running())
        return nullptr;
    return create<plSound>().playAt(id, registered->second, startMs, loop, layer);
}

void plSoundT::stop()
{
    releaseCreatedObjects(plSound::Class);
}

plSoundLayer& plSoundT::layer(plName name)
{
    return shared->layers[name];
}

double plSoundT::volume()
{
    return shared->masterVolume;
}

void plSoundT::setVolume(double volume)
{
    shared->masterVolume = volume;
    // While muted only the stored value changes: after `setVolume(0.5)` it stays silent, and
    // `unMute` then applies 0.5.
    if (!shared->muted)
        audio().setMasterVolume(volume);
}

void plSoundT::mute()
{
    // A second mute must stop here, or it would store the device's 0 as the volume to return to.
    if (std::exchange(shared->muted, true))
        return;
    shared->masterVolume = audio().masterVolume();
    audio().setMasterVolume(0);
}

void plSoundT::unMute()
{
    if (std::exchange(shared->muted, false))
        audio().setMasterVolume(shared->masterVolume);
}

bool plSoundT::muted()
{
    return shared->muted;
}
