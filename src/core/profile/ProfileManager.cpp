#include "core/profile/ProfileManager.h"

#include "core/profile/Profile.h"
#include "playloom/tools/plDataT.h"

PL_DEFINE_CLASS(ProfileManager);

namespace {
/// What a store that a new profile would have erased is renamed to, at the end of its file's name.
constexpr std::string_view keptAsideSuffix = ".before-new-profile";
} // namespace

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
    // An index that is there but may not be read would be written over with a wrong list: nothing is kept instead.
    if (plDataT::couldNotRead(indexStoreName()))
        plDataT::stopKeeping("the index of the profiles could not be read");
    // Slots that have outlived a lost index must not look free, since choosing a free slot erases it.
    if (const plRecord slots = profilesBlob(); slots.empty())
        for (int slot = 1; slot <= slotCount; ++slot)
            slots.set(pl::toText(slot),
                      !onGetProfileData(slot).root.empty() || plDataT::couldNotRead(slotStoreName(slot)));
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
    // A listed slot whose file is gone, or holds nothing, has nothing to load, and is offered and set up as new.
    const std::string store = slotStoreName(slot);
    return profilesBlob().isTrue(pl::toText(slot)) && (plDataT::couldNotRead(store) || !data().get(store).empty());
}

SlotData ProfileManager::onGetProfileData(int slot)
{
    const std::string store = slotStoreName(slot);
    return {.root = data().get(store), .unreadable = plDataT::couldNotRead(store)};
}

void ProfileManager::onSelectProfile(int slot)
{
    if (slot == noSlot) {
        if (plObject* profile = link().get("profile"))
            profile->release();
        shout(msg::MuteSettingsUpdated);
        return;
    }

    // Neither loaded empty nor set up over: the file is kept for a start that can read it.
    if (plDataT::couldNotRead(slotStoreName(slot))) {
        shout(msg::ProfileUnreadable, slot);
        return;
    }

    // A profile never finalized starts over, but a file with a player's winnings in it, such as a backup put back by
    // hand, is moved out of the way first, and one that cannot be moved is left as it is.
    const bool listed = onCheckProfile(slot);
    if (!listed && onGetProfileData(slot).holdsProgress() &&
        !plDataT::keepAside(slotStoreName(slot), keptAsideSuffix, "a new profile is started in its slot")) {
        shout(msg::ProfileNotStarted, slot);
        return;
    }

    auto& profile = gob<Profile>("profile");
    if (listed) {
        profile.load(slot);
        shout(msg::ProfileLoaded);
    } else {
        // Until the new profile is finalized, it starts over whenever it is chosen.
        if (profilesBlob().isTrue(pl::toText(slot))) {
            profilesBlob().set(pl::toText(slot), false);
            saveProfileBlob();
        }
        profile.setup(slot);
        shout(msg::ProfileSetup);
    }
    shout(msg::MuteSettingsUpdated);
    shout(msg::ProfileReady);
}

void ProfileManager::onClearProfile(int slot)
{
    // A file that could not be read cannot be cleared, and the profile in it stays listed for a start that can.
    if (plDataT::couldNotRead(slotStoreName(slot))) {
        pl::log("profile", slot, "is not deleted: its save cannot be read now, and is kept for a start that can");
        return;
    }
    // The index goes first: if the program ends between the two writes, the slot is free rather than in use and empty.
    profilesBlob().set(pl::toText(slot), false);
    saveProfileBlob();
    data().clear(slotStoreName(slot));
}
