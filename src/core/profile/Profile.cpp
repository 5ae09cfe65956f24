#include "core/profile/Profile.h"

#include "core/tutorial/Messages.h"
#include "playloom/tools/plDataT.h"

PL_DEFINE_CLASS(Profile);

namespace {

constexpr double saveVersion = 0.1;
constexpr int archers = 0;
constexpr int gateGuard = 5;
constexpr bool forFree = true;

} // namespace

void Profile::onCreate()
{
    listen();
    globals().set(key::profile, this);
}

void Profile::setup(int slot)
{
    load(slot);
    data().clear(slotStoreName(slot));

    const plRecord header = blob()["profile"];
    header.set("id", "profile_" + pl::toText(slot));
    header.set("version", saveVersion);
    header.set("setup", true);

    selectLevel(firstMap, firstLevel);
    // Any other fortress will do here: the first must not count as equipped already.
    settings().set("currentCastleID", "1");
    for (const auto flag : {"skipBestiarys", "skipTips", "skipTutorial", "skipWarroomWarning"})
        settings().set(flag, false);
    for (const auto mute : {"soundFX", "music"})
        settings().set(mute, profilesBlob()["appSettings"].isTrue(mute));

    blob()["purse"].set("gold", 0);
    for (const auto counter : {"lootBadges", "killsBadges", "timeBadges", "bonusBadges"})
        blob()["progress"].set(counter, 0);

    purchaseSquad(archers, forFree);
    purchaseSquadUnit(archers, forFree);
    purchaseSquad(gateGuard, forFree);
    purchaseCastle(firstCastle, forFree);
    equipCastle(firstCastle);
    socketSquad(0, archers);
    socketSquad(1, gateGuard);

    shout(msg::PushTutorial, "onboardPlay");
    save();
}

void Profile::finalizeProfile()
{
    profilesBlob()["profiles"].set(pl::toText(slot_), true);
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
    blob()["info"]["bestiaryBlob"].set(enemyClass, true);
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

void Profile::saveSetting(std::string_view name, bool value)
{
    settings().set(name, value);
    save();
}

bool Profile::muteSetting(std::string_view name)
{
    if (!settings().flag(name).has_value())
        settings().set(name, profilesBlob()["appSettings"].isTrue(name));
    return settings().isTrue(name);
}

void Profile::saveMuteSetting(std::string_view name, bool muted)
{
    profilesBlob()["appSettings"].set(name, muted);
    saveSetting(name, muted);
    saveProfilesBlob();
    shout(msg::MuteSettingsUpdated);
}
