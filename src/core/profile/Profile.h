#pragma once

#include "core/data/CastleData.h"
#include "core/data/LevelData.h"
#include "core/data/MapData.h"
#include "core/data/SquadData.h"
#include "core/profile/Messages.h"
#include "core/profile/SaveKeys.h"
#include "playloom/plElement.h"

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// One player's save slot while it is chosen: the only object that writes in the slot's store, and the keeper of every
/// rule that depends on it. It also owns the battle's `Player`, `Level` and `Game`.
///
/// A change is written to the device at once unless its method says otherwise. A value that the store lacks reads as
/// it would in a new slot.
class plClassName;

class Profile : public plElement {
    PL_DECLARE_CLASS(Profile, plElement);

public:
    /// Null while no slot is chosen.
    static Profile* current() { return plGlobalsT::get(key::profile); }

    // The slot and its settings: Profile.cpp

    /// Binds the slot. Figures out of bounds in its store are kept as they read from now on.
    void load(int slot);
    /// Erases the slot and starts a new player in it.
    void setup(int slot);
    /// Marks the slot as in use. Until then, choosing it again starts it over.
    void finalizeProfile();

    plRecord tutorialBlob() { return blob()[saved::info][saved::tutorialBlob]; }
    /// The root of the index store.
    plRecord profilesBlob();
    void saveProfilesBlob();

    bool skipTips() { return settings().isTrue(saved::skipTips); }
    void setSkipTips(bool skip) { saveSetting(saved::skipTips, skip); }
    bool skipBestiarys() { return settings().isTrue(saved::skipBestiarys); }
    void setSkipBestiarys(bool skip) { saveSetting(saved::skipBestiarys, skip); }
    bool skipTutorial() { return settings().isTrue(saved::skipTutorial); }
    void setSkipTutorial(bool skip) { saveSetting(saved::skipTutorial, skip); }
    bool shouldSkipWarroomBattleWarning() { return settings().isTrue(saved::skipWarroomWarning); }
    void setSkipWarroomBattleWarning(bool skip) { saveSetting(saved::skipWarroomWarning, skip); }

    bool soundFXMute() { return muteSetting(saved::soundFX); }
    void setSoundFXMute(bool muted) { saveMuteSetting(saved::soundFX, muted); }
    bool musicMute() { return muteSetting(saved::music); }
    void setMusicMute(bool muted) { saveMuteSetting(saved::music, muted); }

    /// Announces an enemy the first time. What has been seen waits for the next write.
    void seeBeast(std::string_view enemyClass);
    bool beastSeen(std::string_view enemyClass) { return blob()[saved::info][saved::bestiaryBlob].isTrue(enemyClass); }
    void seeTip(std::string_view tipId) { blob()[saved::info][saved::tipsBlob].set(tipId, true); }
    bool tipSeen(std::string_view tipId) { return blob()[saved::info][saved::tipsBlob].isTrue(tipId); }

    // What the player owns: ProfileInventory.cpp

    int getLoot(std::string_view currency = goldCurrency);
    /// Does not look at the balance.
    void useLoot(int amount, std::string_view currency = goldCurrency);
    void giveLoot(int amount, std::string_view currency = goldCurrency);
    int getBadges() { return SlotData{blob()}.badges(); }
    void addBonusBadges(int count);

    CastleData castleXML(int id);
    CastleData currentCastleXML() { return castleXML(currentCastleID()); }
    int currentCastleID();
    bool castleAvailable(int id) { return isPresent(castleXML(id)); }
    /// Asking unlocks the fortress for good if its condition is met. That waits for the next write.
    bool castleUnlocked(int id);
    int castleCost(int id) { return castleXML(id).cost().amount; }
    std::string_view castleCurrencyType(int id) { return castleXML(id).cost().currency; }
    bool castlePurchased(int id) { return castleRecord(id).isTrue(saved::purchased); }
    bool castleEquiped(int id) { return id == currentCastleID(); }
    bool purchaseCastle(int id, bool free = false);
    bool equipCastle(int id);
    /// Goes back to the first fortress if the equipped one is no longer available.
    void castleCheck();

    SquadData squadXML(int id);
    bool squadAvailable(int id) { return isPresent(squadXML(id)); }
    /// As `castleUnlocked`.
    bool squadUnlocked(int id);
    int squadCost(int id) { return squadXML(id).cost().amount; }
    std::string_view squadCostType(int id) { return squadXML(id).cost().currency; }
    /// Of the unit that is bought while `unitCount` are owned; by default, of the next one.
    int squadUnitCost(int id, std::optional<int> unitCount = {}) { return unitPrice(id, unitCount).amount; }
    std::string_view squadUnitCostType(int id, std::optional<int> unitCount = {});
    /// The most units that the squad can have.
    int squadUnitCount(int id) { return squadXML(id).mostUnits(); }
    int squadUnitsPurchased(int id) { return squadRecord(id).get(saved::units).value_or(0); }
    double squadCut(int id) { return squadXML(id).upkeep(); }
    bool squadPurchased(int id) { return squadRecord(id).isTrue(saved::purchased); }
    bool squadFavorited(int id) { return squadRecord(id).isTrue(saved::favorite); }
    void favoriteSquad(int id, bool on);
    /// The first unit comes with it.
    bool purchaseSquad(int id, bool free = false);
    bool purchaseSquadUnit(int id, bool free = false);

    /// Every fortress has its own sockets, and these are the equipped one's. An empty one holds `noSquad`.
    int socketSquadID(int socket) { return sockets().whole(pl::toText(socket)).value_or(noSquad); }
    /// Whether the squad fits the socket is for the caller to say.
    void socketSquad(int socket, int squadId);
    bool squadSocketed(int squadId);
    /// Waits for the next write.
    void clearSockets();
    /// Empties the sockets whose squads are no longer available.
    void socketCheck();

    // The campaign: ProfileCampaign.cpp

    /// Waits for the next write.
    void selectLevel(std::string_view mapId, std::string_view levelId);
    std::string currentMapID();
    std::string currentLevelID();

    MapData mapXML(std::string_view mapId);
    LevelNodeData levelNodeXML(std::string_view mapId, std::string_view levelId) { return mapXML(mapId).node(levelId); }
    static LevelData levelXML(std::string_view mapId, std::string_view levelId);
    LevelData currentLevelXML() { return levelXML(currentMapID(), currentLevelID()); }

    bool mapAvailable(std::string_view mapId) { return isPresent(mapXML(mapId)); }
    bool levelUnlocked(std::string_view mapId, std::string_view levelId);
    bool levelWon(std::string_view mapId, std::string_view levelId);

    /// The best results, 0 before the first victory. The time is in seconds.
    int levelTime(std::string_view mapId, std::string_view levelId);
    int levelLoot(std::string_view mapId, std::string_view levelId);
    int levelKills(std::string_view mapId, std::string_view levelId);
    bool levelTimeBadge(std::string_view mapId, std::string_view levelId);
    bool levelLootBadge(std::string_view mapId, std::string_view levelId);
    bool levelKillsBadge(std::string_view mapId, std::string_view levelId);

    /// Records a battle and awards its medals, announces what that unlocks, and always ends with `ShowUnlockPops`.
    void completeLevel(std::string_view mapId, std::string_view levelId, bool won,
                       int loot = std::numeric_limits<int>::min(), int time = std::numeric_limits<int>::max(),
                       int kills = 0);
    /// No game service is connected. Kept for the interface of the service hooks, though nothing here calls it.
    void submitGameCenter(std::string_view /*mapId*/) {}

private:
    struct Discipline;

    static constexpr std::string_view firstMap = "0";
    static constexpr std::string_view firstLevel = "1";
    static constexpr int firstCastle = 0;

    void onCreate() override;
    PL_METHOD(void, onSaveProfile)() { save(); }

    // The battle: ProfileBattle.cpp
    PL_METHOD(void, onGetPlayer)();
    PL_METHOD(void, onGetLevel)(std::string_view mapId, std::string_view levelId);
    PL_METHOD(void, onGetGame)();
    PL_METHOD(void, onStoreGameWinStats)() { bank(msg::gameWinLoot); }
    PL_METHOD(void, onStoreGameLoseStats)() { bank(msg::gameLoseLoot); }
    PL_METHOD(void, onCleanUpLevel)() { releaseHeld("level"); }
    PL_METHOD(void, onCleanUpGame)() { releaseHeld("game"); }
    plObject* renewHeld(plName name, const plClassName& className);
    void releaseHeld(plName name);
    void bank(const plSelector<int()>& loot);

    plRecord blob();
    plRecord settings() { return blob()[saved::settings]; }
    void save();
    void saveSetting(plField<bool> setting, bool value);
    bool muteSetting(plField<bool> setting);
    void saveMuteSetting(plField<bool> setting, bool muted);

    plRecord castleRecord(int id);
    plRecord squadRecord(int id);
    plRecord sockets() { return castleRecord(currentCastleID())[saved::bar]; }
    bool conditionMet(const UnlockRule& rule);
    Price unitPrice(int id, std::optional<int> unitCount);
    bool pay(Price price, bool free);
    /// Never beyond the bounds of the purse.
    void addGold(double amount);
    void addBadges(plField<int> counter, int count);

    plRecord levelRecord(std::string_view mapId, std::string_view levelId);
    void recordResult(const plRecord& level, const Discipline& discipline, int result, std::optional<int> goal);
    void announceUnlocks();

    int slot_ = noSlot;
    std::map<int, CastleData> castles_;
    std::map<int, SquadData> squads_;
    std::map<std::string, MapData> maps_;
};
