#pragma once

#include "core/Messages.h"
#include "core/profile/SaveData.h"
#include "playloom/utils/plXml.h"

#include <string_view>

class ProfileManager;

/// A squad or a fortress that a victory has unlocked.
struct UnlockedItem {
    enum class Type { squad, castle };

    Type type;
    int id;
    plXml xml;
};

namespace msg {

// To the profile manager.
PL_MESSAGE(CheckProfile, bool(int slot));
PL_MESSAGE(GetProfileData, SlotData(int slot));
/// `noSlot` puts the chosen profile away.
PL_MESSAGE(SelectProfile, void(int slot));
PL_MESSAGE(ClearProfile, void(int slot));

// From the profile manager.
PL_MESSAGE(ProfileLoaded, void());
PL_MESSAGE(ProfileSetup, void());
PL_MESSAGE(ProfileReady, void());
/// The slot's save is there but could not be read, so it was neither opened nor set up.
PL_MESSAGE(ProfileUnreadable, void(int slot));
/// The slot's save holds a player's winnings and could not be moved out of the way, so no new profile was set up.
PL_MESSAGE(ProfileNotStarted, void(int slot));

// To the profile.
PL_MESSAGE(SaveProfile, void());

// From the profile.
PL_MESSAGE(LootUpdated, void());
PL_MESSAGE(AddUnlockPop, void(const UnlockedItem& item));
PL_MESSAGE(ShowUnlockPops, void());
PL_MESSAGE(AddBeastiaryPop, void(std::string_view enemyClass));

// What the profile asks of the battle's `Level` and `Player`.
PL_CALLBACK(setupLevel, void(std::string_view mapId, std::string_view levelId));
PL_CALLBACK(gameWinLoot, int());
PL_CALLBACK(gameLoseLoot, int());

} // namespace msg

namespace key {

inline plGlobal<ProfileManager*> profileManager{"profileManager"};
/// The battle's `Level`.
inline plGlobal<plElement*> currentLevel{"currentLevel"};

} // namespace key
