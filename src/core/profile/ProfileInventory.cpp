/*
 * Handles the purse, the medals, and the fortresses and squads that the player unlocks, buys and
 * equips. A ware goes through its stages in order: available in the game data, unlocked by its
 * rule, purchased through pay, then equipped or socketed; each step refuses if the one before is
 * missing. The state lies in castleRecord and squadRecord, which fill in a locked ware on first
 * access, so even a question can change the store.
 */
#include "core/profile/Profile.h"

namespace {

// Keeps what the search gave, found or not, so each id is searched once per profile.
template <class Data>
Data cached(std::map<int, Data>& cache, int id)
{
    const auto [entry, added] = cache.try_emplace(id);
    if (added)
        entry->second = Data::find(id);
    return entry->second;
}

void startAsLocked(const plRecord& ware)
{
    for (const auto flag : {saved::unlocked, saved::newlyUnlocked, saved::purchased})
        ware.set(flag, false);
}

void emptyAll(const plRecord& sockets)
{
    for (int socket = 0; socket < socketCount; ++socket)
        sockets.set(pl::toText(socket), noSquad);
}

} // namespace

int Profile::getLoot(std::string_view currency)
{
    // Gold is the one currency with a balance; in any other the player has 0.
    return currency == goldCurrency ? pl::toWhole(static_cast<double>(SlotData{blob()}.gold())) : 0;
}

void Profile::useLoot(int amount, std::string_view currency)
{
    if (currency == goldCurrency)
        addGold(-static_cast<double>(amount));
    save();
    shout(msg::LootUpdated);
}

void Profile::giveLoot(int amount, std::string_view currency)
{
    addGold(currency == goldCurrency ? amount : 0);
    save();
    shout(msg::LootUpdated);
}

void Profile::addBonusBadges(int count)
{
    addBadges(saved::bonusBadges, count);
    save();
}

CastleData Profile::castleXML(int id)
{
    return cached(castles_, id);
}

// Setup stores the text "1", which reads as 1 here; equipCastle then replaces it with a number.
int Profile::currentCastleID()
{
    // It is a text while the slot is being set up.
    if (const auto text = settings().text(saved::currentCastleID.name))
        return pl::toWhole(pl::toNumber(*text));
    return settings().get(saved::currentCastleID).value_or(firstCastle);
}

bool Profile::castleUnlocked(int id)
{
    if (!castleAvailable(id))
        return false;
    const plRecord castle = castleRecord(id);
    // The flag is only ever set here, so a fortress stays unlocked if its condition later fails.
    if (conditionMet(castleXML(id).unlock()))
        castle.set(saved::unlocked, true);
    return castle.isTrue(saved::unlocked);
}

bool Profile::purchaseCastle(int id, bool free)
{
    // Paying stands last because it takes the gold: a ware already owned or still locked is
    // refused before anything is spent.
    if (castlePurchased(id) || !castleUnlocked(id) || !pay(castleXML(id).cost(), free))
        return false;
    castleRecord(id).set(saved::purchased, true);
    save();
    return true;
}

bool Profile::equipCastle(int id)
{
    if (castleEquiped(id) || !castleUnlocked(id) || !castlePurchased(id))
        return false;
    settings().set(saved::currentCastleID, id);
    // Looks at the sockets of the fortress just equipped, and its save also writes the new choice.
    socketCheck();
    return true;
}

void Profile::castleCheck()
{
    if (castleAvailable(currentCastleID()))
        return;
    log("[Profile] an unavailable fortress is equipped");
    // Every player owns it, whatever a damaged store says.
    purchaseCastle(firstCastle, true);
    equipCastle(firstCastle);
}

SquadData Profile::squadXML(int id)
{
    return cached(squads_, id);
}

bool Profile::squadUnlocked(int id)
{
    if (!squadAvailable(id))
        return false;
    const plRecord squad = squadRecord(id);
    if (squad.isTrue(saved::unlocked))
        return true;

    const UnlockRule rule = squadXML(id).unlock();
    // A squad without a condition unlocks the first time it is asked about, and is marked as new
    // like the others.
    if (rule.condition != UnlockRule::Condition::none && !conditionMet(rule))
        return false;
    squad.set(saved::unlocked, true);
    squad.set(saved::newlyUnlocked, true);
    return true;
}

std::string_view Profile::squadUnitCostType(int id, std::optional<int> unitCount)
{
    return unitPrice(id, unitCount).currency;
}

void Profile::favoriteSquad(int id, bool on)
{
    squadRecord(id).set(saved::favorite, on);
    save();
}

bool Profile::purchaseSquad(int id, bool free)
{
    if (squadPurchased(id) || !squadUnlocked(id) || !pay(squadXML(id).cost(), free))
        return false;
    // Set before the unit is bought, since purchaseSquadUnit refuses a squad that is not
    // purchased. The unit is free: the squad's price covers it.
    squadRecord(id).set(saved::purchased, true);
    purchaseSquadUnit(id, true);
    save();
    return true;
}

bool Profile::purchaseSquadUnit(int id, bool free)
{
    if (!squadUnlocked(id) || !squadPurchased(id))
        return false;
    const int owned = squadUnitsPurchased(id);
    // The count owned picks the price of the next unit. With a limit of 5 and 4 owned, unitCost(4)
    // is paid and 5 stored; the next attempt is refused.
    if (owned >= squadUnitCount(id) || !pay(unitPrice(id, owned), free))
        return false;
    squadRecord(id).set(saved::units, owned + 1);
    save();
    return true;
}

void Profile::socketSquad(int socket, int squadId)
{
    sockets().set(pl::toText(socket), squadId);
    save();
}

bool Profile::squadSocketed(int squadId)
{
    // An empty socket holds noSquad too, so without this test noSquad would count as socketed.
    for (int socket = 0; socket < socketCount; ++socket)
        if (squadId != noSquad && socketSquadID(socket) == squadId)
            return true;
    return false;
}

void Profile::clearSockets()
{
    emptyAll(sockets());
}

void Profile::socketCheck()
{
    for (int socket = 0; socket < socketCount; ++socket) {
        const int squadId = socketSquadID(socket);
        if (squadId != noSquad && !squadAvailable(squadId)) {
            log("[Profile] an unavailable squad is socketed");
            sockets().set(pl::toText(socket), noSquad);
        }
    }
    // Writes even if no socket changed; equipCastle relies on that.
    save();
}

plRecord Profile::castleRecord(int id)
{
    const plRecord castle = blob()[saved::inventory][saved::castlesBlob][pl::toText(id)];
    // Fills the record without saving, so the defaults reach the device with the next write.
    if (castle.empty()) {
        startAsLocked(castle);
        emptyAll(castle[saved::bar]);
    }
    return castle;
}

plRecord Profile::squadRecord(int id)
{
    const plRecord squad = blob()[saved::inventory][saved::squadsBlob][pl::toText(id)];
    if (squad.empty()) {
        startAsLocked(squad);
        squad.set(saved::favorite, false);
        squad.set(saved::units, 0);
    }
    return squad;
}

bool Profile::conditionMet(const UnlockRule& rule)
{
    switch (rule.condition) {
    case UnlockRule::Condition::badges:
        return rule.badges <= getBadges();
    case UnlockRule::Condition::levelCompletion:
        return levelWon(rule.mapId, rule.levelId);
    // Counts as not met; squadUnlocked deals with this case before it asks.
    case UnlockRule::Condition::none:
        break;
    }
    return false;
}

Price Profile::unitPrice(int id, std::optional<int> unitCount)
{
    return squadXML(id).unitCost(unitCount ? *unitCount : squadUnitsPurchased(id));
}

bool Profile::pay(Price price, bool free)
{
    const int amount = free ? 0 : price.amount;
    // Any price above 0 in another currency fails here, as its balance is 0. A free ware passes
    // with 0 > 0 being false, whatever its currency.
    if (amount > getLoot(price.currency))
        return false;
    // The caller writes the payment together with what it bought, so that no save holds the one without the other.
    if (price.currency == goldCurrency)
        addGold(-static_cast<double>(amount));
    shout(msg::LootUpdated);
    return true;
}

void Profile::addGold(double amount)
{
    // Summed as a double, so that no whole number can overflow. A purse of 50 less 80 gives -30,
    // which is stored as 0.
    const double gold = static_cast<double>(SlotData{blob()}.gold()) + amount;
    blob()[saved::purse].set(saved::gold, pl::toWhole<std::int64_t>(std::clamp(gold, 0.0, double(mostGold))));
}

void Profile::addBadges(plField<int> counter, int count)
{
    const plRecord progress = blob()[saved::progress];
    // Beyond the range of a whole number it is written as it is, and reads back as the greatest.
    progress.set(counter.name, std::int64_t{progress.get(counter).value_or(0)} + count);
}
