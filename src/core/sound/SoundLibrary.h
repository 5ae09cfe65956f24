#pragma once

#include "core/Messages.h"

/// Registers the game's sounds, and keeps the sound layers muted as the player's two settings say. Those are the
/// selected profile's or, while there is none, the application's.
class SoundLibrary : public plElement {
    PL_DECLARE_CLASS(SoundLibrary, plElement);

public:
    /// In the background every layer is silent, whatever the settings say or come to say meanwhile.
    void setInBackground(bool inBackground);

    bool musicMute() const;
    void setMusicMute(bool muted);
    bool soundFXMute() const;
    void setSoundFXMute(bool muted);

private:
    void onCreate() override;
    PL_METHOD(void, onMuteSettingsUpdated)();
    PL_METHOD(void, onSoundsLoaded)();

    bool inBackground_ = false;
};
