/*
 * Builds a saved game by running a headless game as far as its profile screen and then changing
 * the profile directly. The steps build on each other: levels are completed before the shopping,
 * and sockets are filled last because only purchased squads qualify. The finished records are
 * copied out of that game's stores, and `moveInto` later writes the copies to another host.
 */
#include "drive/Veteran.h"

#include "core/flow/Flow.h"
#include "core/profile/Profile.h"
#include "core/tutorial/TutorialData.h"
#include "core/tutorial/TutorialProgress.h"
#include "drive/Driver.h"

#include <stdexcept>

namespace drive {

namespace {

constexpr bool forFree = true;
constexpr int goldPerLevel = 2000;

bool heads()
{
    return plObject::irand(1) == 0;
}

// Goes through the maps in order and counts `levels` down. With 2, the first two nodes see 2 and 1
// and are won, and the third sees 0 and ends it. A count beyond the last node wins them all.
void win(Profile& profile, int levels)
{
    for (const MapData& map : MapData::all()) {
        for (const LevelNodeData& level : map.nodes()) {
            if (levels-- <= 0)
                return;
            const LevelData goals = Profile::levelXML(map.id(), level.id());
            profile.selectLevel(map.id(), level.id());
            profile.completeLevel(map.id(), level.id(), true, goals.lootGoal().value_or(0),
                                  goals.timeGoal().value_or(0), goals.killsGoal().value_or(0));
            profile.giveLoot(goldPerLevel);
        }
    }
}

void goShopping(Profile& profile)
{
    // The coin is tossed before the purchase is tried, so tails leaves a castle alone. Each castle
    // bought is equipped at once, so the last one bought stays equipped.
    for (const CastleData& castle : CastleData::all())
        if (heads() && profile.purchaseCastle(castle.id(), forFree))
            profile.equipCastle(castle.id());
    for (const SquadData& squad : SquadData::all())
        if (heads() && profile.purchaseSquad(squad.id(), forFree))
            for (int more = plObject::irand(squad.mostUnits() - 1); more > 0; --more)
                profile.purchaseSquadUnit(squad.id(), forFree);
}

void fillSockets(Profile& profile)
{
    profile.clearSockets();
    for (int socket = 0; const std::string_view takes : profile.currentCastleXML().sockets()) {
        std::vector<int> fitting;
        for (const SquadData& squad : SquadData::all()) {
            // Checked anew for each socket, so a squad placed in an earlier one is not offered
            // again.
            const bool idle = profile.squadPurchased(squad.id()) && !profile.squadSocketed(squad.id());
            if (idle && (takes == "*" || takes == squad.category()))
                fitting.push_back(squad.id());
        }
        if (!fitting.empty())
            profile.socketSquad(socket, fitting[plObject::irand(static_cast<int>(fitting.size()) - 1)]);
        // Counts on even when nothing fitted, so that the number keeps step with the list of
        // sockets.
        ++socket;
    }
}

void finishTutorials(Profile& profile)
{
    profile.tutorialBlob()["queue"].clear();
    for (const auto& tutorial : viewsOf<TutorialData>(dataFile(key::tutorials_xml).children("tutorial")))
        TutorialProgress(profile.tutorialBlob()["tutorial"][tutorial.id()]).markComplete();
}

} // namespace

Veteran::Veteran(int levelsWon, std::uint64_t seed)
{
    Driver game({.seed = seed});
    if (!game.awaitScreen("ProfileSelect"))
        throw std::runtime_error("the game does not start");
    // Must come before the shout, so that the screen does not answer the choice too.
    Driver::flow()->currentScreen()->stopListening();
    plObject::shout(msg::SelectProfile, slot);

    Profile& profile = *Profile::current();
    profile.finalizeProfile();
    finishTutorials(profile);
    win(profile, levelsWon);
    goShopping(profile);
    fillSockets(profile);

    // The game ends with this constructor, so its records have to be taken now.
    for (const std::string& name : {indexStoreName(), slotStoreName(slot)})
        stores_[name] = game.host().stores().open(name).data();
}

void Veteran::moveInto(platform::Host& host) const
{
    for (const auto& [name, record] : stores_) {
        platform::Store& store = host.stores().open(name);
        store.data() = record;
        store.flush();
    }
}

} // namespace drive
