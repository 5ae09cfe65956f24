/*
 * Turns a screen into a music state, whose enter method then starts the track. `playScreenMusic`
 * only activates the state, and the `onEnter` methods of the class call `playTrack` with the track
 * and whether it repeats.
 */
#include "core/sound/AppMusicPlayer.h"

#include "core/SoundLayers.h"
#include "core/flow/ScreenId.h"
#include "core/profile/Profile.h"
#include "playloom/tools/plSoundT.h"

PL_DEFINE_CLASS(AppMusicPlayer);

namespace {

constexpr double musicVolume = 0.5;

constexpr struct {
    plName screen;
    plName state;
} menuMusic[] = {
    {.screen = screenId::ProfileSelect, .state = "profile"},
    {.screen = screenId::MapRoom, .state = "profile"},
    {.screen = screenId::WarRoom, .state = "warRoom"},
    {.screen = screenId::Retreat, .state = "retreat"},
    {.screen = screenId::Loss, .state = "loss"},
    {.screen = screenId::Victory, .state = "victory"},
};

plName battleMusic()
{
    // Without a profile, or with a background not named below, the desert music is chosen.
    Profile* profile = Profile::current();
    const std::string_view background = profile ? profile->mapXML(profile->currentMapID()).background() : "";
    if (background == "forestV1")
        return "forestGameMusic";
    if (background == "volcanoV1")
        return "volcanoGameMusic";
    return "desertGameMusic";
}

} // namespace

void AppMusicPlayer::playScreenMusic(plName screen)
{
    if (screen == screenId::PlayLoader)
        $activate(battleMusic());
    for (const auto& music : menuMusic)
        if (music.screen == screen)
            $activate(music.state);
}

void AppMusicPlayer::playTrack(plName id, Repeat repeat)
{
    // The old track stops before the new one is looked up, so an id without a registered sound
    // leaves silence, and `play` then gives null.
    sound().stop();
    if (plSound* track = sound().play(id, repeat == Repeat::forever, soundLayer::music))
        track->setVolume(musicVolume);
}
