/*
 * Gives the war room tests a booted player, ways to read the room and ways to move the pointer in
 * it. State is read from the live objects of each class, found through plFactory, and not from
 * copies, so it follows each change of the screen. SetUp() boots and selects a level but does not
 * enter the room, which leaves a test free to change the profile first and then call enter().
 * Points stay in design units until inWindow() converts them for the driver.
 */
#pragma once

#include "core/flow/ScreenId.h"
#include "gui/LowerBarPlacementGuide.h"
#include "gui/warRoom/DragSquadNode.h"
#include "gui/warRoom/SquadSocket.h"
#include "gui/warRoom/WarRoomUnitNode.h"
#include "support/GameTest.h"

/// A new player on the way to the second level. Points are in design units.
class WarRoomTest : public GameInputTest {
protected:
    using Point = platform::Point;

    static constexpr int archers = squadId::archers;
    static constexpr int spearThrowers = squadId::spearThrowers;
    static constexpr int gateGuard = squadId::gateGuard;

    void SetUp() override
    {
        bootWithProfile(device()).selectLevel("0", "2");
        profile().setSkipTutorial(false);
        recordSounds();
    }

    // Looked up at each call, because a restart or a new choice of profile replaces the current
    // one; a reference that is kept across that would be stale.
    static Profile& profile() { return *Profile::current(); }
    void enter() { goTo(screenId::WarRoom); }

    void enterAfterRestart()
    {
        bootWithProfile(device());
        enter();
    }

    /// Every squad and fortress can be bought.
    static void winEverything()
    {
        for (const MapData& map : MapData::all())
            for (const LevelNodeData& level : map.nodes())
                profile().completeLevel(map.id(), level.id(), true, 999'999, 1, 999);
    }

    // Holder needs a Class and a squadID(). The ids come in the order of the lookup, which the
    // callers use as the order on the screen.
    template <class Holder>
    static std::vector<int> squadsOf()
    {
        std::vector<int> ids;
        for (plObject* holder : plFactory::lookupType(Holder::Class))
            ids.push_back(holder->as<Holder>()->squadID());
        return ids;
    }

    /// Without the empty cards.
    static std::vector<int> listed()
    {
        auto ids = squadsOf<WarRoomUnitNode>();
        std::erase(ids, noSquad);
        return ids;
    }

    /// The first three sockets, which have to be the same on the screen and in the profile.
    static std::vector<int> aboard()
    {
        auto ids = squadsOf<SquadSocket>();
        // All the sockets are compared, not just the three that are answered. at() throws if the
        // screen has fewer than the profile.
        for (int index = 0; index < socketCount; ++index)
            EXPECT_EQ(ids.at(index), profile().socketSquadID(index)) << "socket " << index;
        ids.resize(3);
        return ids;
    }

    static Point card(int squadID)
    {
        const auto ids = listed();
        // A squad without a card gives an index equal to the list's size, which the next check
        // reports. Only cards of the page that is shown can be found.
        const auto index = static_cast<int>(std::ranges::find(ids, squadID) - ids.begin());
        EXPECT_LT(index, std::ssize(ids)) << "no card of squad " << squadID;
        constexpr int cardsInARow = 5;
        const int row = index / cardsInARow;
        const int column = index % cardsInARow;
        // Five cards to a row: index 7 is row 1, column 2, at 220 + 352 = 572 and 720 + 160 = 880.
        return {220.0 + 176 * column, 720.0 + 160 * row};
    }

    static Point socket(int index, double off = 0)
    {
        const Point centre = LowerBarPlacementGuide::marker(index);
        return {centre.x, centre.y + off};
    }

    static Point inWindow(Point point) { return drive::Driver::toWindow(layer::input, point); }
    void tap(Point point) { game->tap(inWindow(point)); }

    // Leaves the button down, so that a test can look at a drag in progress or end it in another
    // way than by a release.
    void carry(Point from, Point to)
    {
        game->down(inWindow(from));
        // The first move of 40 is beyond the 30 units that still count as a tap on a socket. The
        // second stops 200 above the goal, so the drag arrives in steps and not in one jump.
        for (const Point step : {Point{from.x + 40, from.y}, Point{to.x, to.y - 200}, to}) {
            game->move(inWindow(step));
            game->wait(40);
        }
    }

    void drag(Point from, Point to)
    {
        carry(from, to);
        game->up(inWindow(to));
    }

    // A dragged squad can be pictured by either of two classes, so both are counted.
    static std::size_t ghosts()
    {
        return plFactory::lookupType(DragSquadNode::Class).size() +
               plFactory::lookupType(DragSquadBarNode::Class).size();
    }
};
