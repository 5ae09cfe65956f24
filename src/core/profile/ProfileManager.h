#pragma once

#include "core/profile/Messages.h"
#include "core/profile/SaveKeys.h"
#include "playloom/plElement.h"

/// Knows which save slots are in use, keeps the sound settings that hold while none is chosen, and owns the `Profile`
/// of the one that is.
class ProfileManager : public plElement {
    PL_DECLARE_CLASS(ProfileManager, plElement);

public:
    /// The root of the index store.
    plRecord profileBlob();
    /// For each slot number, whether it holds a finalized profile.
    plRecord profilesBlob() { return profileBlob()[saved::profiles]; }
    /// The flags `soundFX` and `music`, true when muted.
    plRecord appSettingsBlob() { return profileBlob()[saved::appSettings]; }
    void saveProfileBlob();

private:
    void onCreate() override;

    PL_METHOD(bool, onCheckProfile)(int slot);
    PL_METHOD(SlotData, onGetProfileData)(int slot);
    PL_METHOD(void, onSelectProfile)(int slot);
    PL_METHOD(void, onClearProfile)(int slot);
};
