#pragma once

#include "core/Messages.h"

/// Registers the game's sounds, and keeps the sound layers muted as the player's two settings say. Those are the
/// selected profile's or, while there is none, the application's.
class SoundLibrary : public plElement {
    PL_DECLARE_CLASS(SoundLibrary, plElement);

public:
    /// Leaves the settings alone.
    static void muteLayers(bool music, bool soundFX);

    bool musicMute() const;
    void setMusicMute(bool muted);
    bool soundFXMute() const;
    void setSoundFXMute(bool muted);

    PL_METHOD(void, onMuteSettingsUpdated)() { muteLayers(musicMute(), soundFXMute()); }

private:
    void onCreate() override;
    PL_METHOD(void, onSoundsLoaded)();
};
