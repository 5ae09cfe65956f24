/*
 * Works the map room and the war room through a Hand and judges each result by the current
 * profile, not by the screen. Paged lists are searched by leafThrough, and check turns a profile
 * that did not change as expected into an exception. equip settles the fortress first, then
 * empties wrongly filled sockets, and only then mans them one by one.
 */
#include "autoplay/Rooms.h"

#include "core/flow/ScreenId.h"
#include "core/profile/Profile.h"
#include "gui/warRoom/CastleSelector.h"
#include "gui/warRoom/WarRoomUnitNode.h"

#include <fmt/core.h>

namespace autoplay {
namespace {

Profile& profile()
{
    return *Profile::current();
}

void check(bool done, std::string_view what)
{
    if (!done)
        throw std::runtime_error(fmt::format("could not {}", what));
}

// Entries are matched by their xml member, not by address. An entry that is not in the list yields
// the list's size, not an error.
template <class Entry>
int placeOf(const Entry& entry, const std::vector<Entry>& all)
{
    return static_cast<int>(std::ranges::find(all, entry.xml, &Entry::xml) - all.begin());
}

/// Turns back to the first page and on from there, until `found` says so or the pages end.
void leafThrough(Hand& hand, const std::function<bool(int page)>& found)
{
    // Rewinding first makes the page number below count from the first page, wherever the list
    // stood before.
    while (hand.tryPress("leftTouch")) {
    }
    for (int page = 0; !found(page); ++page)
        hand.press("rightTouch");
}

// The index counts the WarRoomUnitNode objects in the order of lookupType, and findCard hands it
// to await to choose among them.
std::optional<int> cardOnThisPage(int squad)
{
    int card = 0;
    for (plObject* node : plFactory::lookupType(WarRoomUnitNode::Class)) {
        if (node->as<WarRoomUnitNode>()->squadID() == squad)
            return card;
        ++card;
    }
    return std::nullopt;
}

Point findCard(Hand& hand, int squad)
{
    // Pages are turned only if the card is not already showing. The index is worked out afresh
    // afterwards, for the page then open.
    if (!cardOnThisPage(squad))
        leafThrough(hand, [&](int) { return cardOnThisPage(squad).has_value(); });
    return hand.await("WarRoomUnitNode.unitTouch", cardOnThisPage(squad));
}

void moveInto(Hand& hand, int fortress)
{
    const int place = placeOf(CastleData::find(fortress), CastleData::all());
    hand.press("WarRoomMain.castleTouch");
    // If a page held 4 castles, place 5 would be on page 1, as castle 1 of that page.
    leafThrough(hand, [&](int page) { return page == place / CastlePage::maxCastles; });
    hand.press("WarRoomCastleNode.castleTouch", place % CastlePage::maxCastles);
    // Either button must leave the fortress equipped, or the check below throws.
    hand.press(profile().castlePurchased(fortress) ? "castleEquip" : "castlePurchase");
    check(profile().castleEquiped(fortress), "change fortresses");
    hand.press("unitsTouch");
}

void man(Hand& hand, int socket, const Loadout::Berth& berth)
{
    // Only the shortfall is bought: a berth of 3 units with 1 already purchased takes two presses.
    if (const int missing = berth.units - profile().squadUnitsPurchased(berth.squad); missing > 0) {
        hand.tap(findCard(hand, berth.squad));
        for (int unit = 0; unit < missing; ++unit)
            hand.press("purchaseNodeTouch");
    }
    if (profile().socketSquadID(socket) != berth.squad)
        hand.drag(findCard(hand, berth.squad), Hand::socket(socket));
    check(profile().socketSquadID(socket) == berth.squad && profile().squadUnitsPurchased(berth.squad) >= berth.units,
          fmt::format("take {} aboard", SquadData::find(berth.squad).title()));
}

} // namespace

void pickLevel(Hand& hand, const MapData& map, const LevelNodeData& node)
{
    // A map's place in the list serves as its page number, so this relies on one map to a page.
    leafThrough(hand, [&](int page) { return page == placeOf(map, MapData::all()); });
    hand.press(fmt::format("mapTouchNode_{}", placeOf(node, map.nodes())));
    check(profile().currentMapID() == map.id() && profile().currentLevelID() == node.id(), "pick the level");
}

void learnTheWarRoom(Hand& hand, const Guide& guide)
{
    constexpr Loadout::Berth spearThrowers{.squad = 1, .units = 1};
    constexpr int freeSocket = 2;
    // At any other step of the guide nothing is touched.
    if (guide.step() != "selectSpear")
        return;
    // Each deed counts only once the card that asks for it is up.
    const auto awaitNextCard = [&] { Guide::arriveAt(screenId::WarRoom, hand); };
    hand.tap(findCard(hand, spearThrowers.squad));
    awaitNextCard();
    hand.press("purchaseNodeTouch");
    awaitNextCard();
    man(hand, freeSocket, spearThrowers);
    awaitNextCard();
    // The last card is one to read and put away.
    check(guide.lastStep() == "enterBattle", "follow the war room's tutorial");
}

void equip(Hand& hand, const Loadout& loadout)
{
    if (!profile().castleEquiped(loadout.fortress))
        moveInto(hand, loadout.fortress);

    // A squad that sits in one socket cannot be dragged to another from its card.
    for (int socket = 0; socket < socketCount; ++socket) {
        // Wrong squads leave every socket before any is manned, since a squad wanted in socket 0
        // may still sit in socket 2. Dragging to half the socket's y lifts the squad out; empty
        // sockets and those already right are left alone.
        const Point place = Hand::socket(socket);
        if (const int squad = profile().socketSquadID(socket);
            squad != noSquad && squad != loadout.sockets[socket].squad)
            hand.drag(place, {place.x, place.y / 2});
    }
    for (int socket = 0; socket < socketCount; ++socket)
        if (loadout.sockets[socket].squad != noSquad)
            man(hand, socket, loadout.sockets[socket]);
}

} // namespace autoplay
