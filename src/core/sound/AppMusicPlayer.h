#pragma once

#include "playloom/plElement.h"

/// Plays the music that goes with each screen. Asking again for the same music lets it play on, or stay ended.
class AppMusicPlayer : public plElement {
    PL_DECLARE_CLASS(AppMusicPlayer, plElement);

public:
    /// A screen without music of its own keeps that of the screen before.
    void playScreenMusic(plName screen);

private:
    enum class Repeat { once, forever };

    void playTrack(plName id, Repeat repeat);

    PL_METHOD(void, $profile_onEnter)() { playTrack("TZ_MenuV1", Repeat::forever); }
    PL_METHOD(void, $warRoom_onEnter)() { playTrack("TZ_PrepV2", Repeat::forever); }
    PL_METHOD(void, $retreat_onEnter)() { playTrack("TZ_LossV1", Repeat::once); }
    PL_METHOD(void, $loss_onEnter)() { playTrack("TZ_LossV1", Repeat::once); }
    PL_METHOD(void, $victory_onEnter)() { playTrack("TZ_WinV1", Repeat::once); }
    PL_METHOD(void, $desertGameMusic_onEnter)() { playTrack("TZ_DesertV3", Repeat::forever); }
    // No sounds are registered for these two, so such battles are silent.
    PL_METHOD(void, $forestGameMusic_onEnter)() { playTrack("TZ_ForestV3", Repeat::forever); }
    PL_METHOD(void, $volcanoGameMusic_onEnter)() { playTrack("TZ_Volcano", Repeat::forever); }
};
