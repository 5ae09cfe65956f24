/*
 * Starts a new player's slot and keeps its settings and sightings. Every access to the slot goes
 * through blob(), which finds the store by slot_, so load has to come first. Setters change the
 * record, and save writes the store out. A second store, the index, is shared by the slots: it
 * holds which of them are in use and the sound settings that a new one starts with.
 */
#include "core/profile/Profile.h"

#include "core/tutorial/Messages.h"
#include "core/tutorial/NamedSteps.h"
#include "playloom/tools/plDataT.h"

PL_DEFINE_CLASS(Profile);

namespace {

constexpr double saveVersion = 0.1;
constexpr bool forFree = true;

} // namespace

void Profile::onCreate()
{
    listen();
    globals().set(key::profile, this);
}

void Profile::load(int slot)
{
    slot_ = slot;
    SlotData{blob()}.keepInBounds();
}

void Profile::setup(int slot)
{
    load(slot);
    data().clear(slotStoreName(slot));

    const plRecord header = blob()[saved::profile];
    header.set(saved::id, "profile_" + pl::toText(slot));
    header.set(saved::version, saveVersion);
    header.set(saved::setup, true);

    selectLevel(firstMap, firstLevel);
    // Any other fortress will do here: the first must not count as equipped already. It is stored as a text.
    settings().set(saved::currentCastleID.name, "1");
    for (const auto flag : {saved::skipBestiarys, saved::skipTips, saved::skipTutorial, saved::skipWarroomWarning})
        settings().set(flag, false);
    for (const auto mute : {saved::soundFX, saved::music})
        settings().set(mute, profilesBlob()[saved::appSettings].isTrue(mute));

    blob()[saved::purse].set(saved::gold, 0);
    for (const auto counter : {saved::lootBadges, saved::killsBadges, saved::timeBadges, saved::bonusBadges})
        blob()[saved::progress].set(counter, 0);

    // The squad brings its first unit along, so the next line gives the archers a second one if
    // their limit allows it.
    purchaseSquad(squadId::archers, forFree);
    purchaseSquadUnit(squadId::archers, forFree);
    purchaseSquad(squadId::gateGuard, forFree);
    purchaseCastle(firstCastle, forFree);
    // Has to follow the purchase, without which it refuses, and precede the sockets, which belong
    // to the equipped fortress.
    equipCastle(firstCastle);
    socketSquad(0, squadId::archers);
    socketSquad(1, squadId::gateGuard);

    shout(msg::PushTutorial, tutorialStep::onboardPlay);
    save();
}

void Profile::finalizeProfile()
{
    profilesBlob()[saved::profiles].set(pl::toText(slot_), true);
    saveProfilesBlob();
}

plRecord Profile::profilesBlob()
{
    return data().get(indexStoreName());
}

void Profile::saveProfilesBlob()
{
    data().save(indexStoreName());
}

void Profile::seeBeast(std::string_view enemyClass)
{
    if (beastSeen(enemyClass))
        return;
    // Recorded even while the announcements are switched off, so that switching them on later does
    // not announce this enemy.
    blob()[saved::info][saved::bestiaryBlob].set(enemyClass, true);
    if (!skipBestiarys())
        shout(msg::AddBeastiaryPop, enemyClass);
}

plRecord Profile::blob()
{
    return data().get(slotStoreName(slot_));
}

void Profile::save()
{
    data().save(slotStoreName(slot_));
}

void Profile::saveSetting(plField<bool> setting, bool value)
{
    settings().set(setting, value);
    save();
}

bool Profile::muteSetting(plField<bool> setting)
{
    // A slot that lacks the setting takes over the shared one and from then on has its own.
    if (!settings().get(setting).has_value())
        settings().set(setting, profilesBlob()[saved::appSettings].isTrue(setting));
    return settings().isTrue(setting);
}

void Profile::saveMuteSetting(plField<bool> setting, bool muted)
{
    profilesBlob()[saved::appSettings].set(setting, muted);
    saveSetting(setting, muted);
    saveProfilesBlob();
    shout(msg::MuteSettingsUpdated);
}
