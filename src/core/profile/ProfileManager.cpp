#include "core/profile/ProfileManager.h"

#include "core/profile/Profile.h"
#include "playloom/tools/plDataT.h"

PL_DEFINE_CLASS(ProfileManager);

plRecord ProfileManager::profileBlob()
{
    return data().get(indexStoreName());
}

void ProfileManager::saveProfileBlob()
{
    data().save(indexStoreName());
}

void ProfileManager::onCreate()
{
    listen();
    // Slots that have outlived a lost index must not look free, since choosing a free slot erases it.
    if (const plRecord slots = profilesBlob(); slots.empty())
        for (int slot = 1; slot <= slotCount; ++slot)
            slots.set(pl::toText(slot), !onGetProfileData(slot).root.empty());
    // A slot whose store was damaged and put aside holds nothing, and must be offered as new rather than loaded empty.
    for (int slot = 1; slot <= slotCount; ++slot)
        if (plDataT::wasSetAside(slotStoreName(slot)))
            profilesBlob().set(pl::toText(slot), false);
    if (const plRecord settings = appSettingsBlob(); settings.empty()) {
        settings.set(saved::soundFX, false);
        settings.set(saved::music, false);
    }
    saveProfileBlob();
    globals().set(key::profileManager, this);
}

bool ProfileManager::onCheckProfile(int slot)
{
    return profilesBlob().isTrue(pl::toText(slot));
}

SlotData ProfileManager::onGetProfileData(int slot)
{
    return {data().get(slotStoreName(slot))};
}

void ProfileManager::onSelectProfile(int slot)
{
    if (slot == noSlot) {
        if (plObject* profile = link().get("profile"))
            profile->release();
        shout(msg::MuteSettingsUpdated);
        return;
    }

    auto& profile = gob<Profile>("profile");
    if (onCheckProfile(slot)) {
        profile.load(slot);
        shout(msg::ProfileLoaded);
    } else {
        profile.setup(slot);
        shout(msg::ProfileSetup);
    }
    shout(msg::MuteSettingsUpdated);
    shout(msg::ProfileReady);
}

void ProfileManager::onClearProfile(int slot)
{
    // The index goes first: if the program ends between the two writes, the slot is free rather than in use and empty.
    profilesBlob().set(pl::toText(slot), false);
    saveProfileBlob();
    data().clear(slotStoreName(slot));
}
