/*
 * Drags squads between their cards and the sockets of the war room, and checks where they end up,
 * which sound is heard and that no dragged picture is left. Points come from card() and socket()
 * in design units and are turned into window positions only when the pointer moves. The tests
 * begin with the archers and the gate guard in sockets 0 and 1 and socket 2 empty. aboard()
 * compares the screen with the profile at each check.
 */
#include "gui/warRoom/WarRoomTest.h"

#include <fmt/format.h>

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class WarRoomDrag : public WarRoomTest {
protected:
    void SetUp() override
    {
        // The base has to boot a profile before anything can be won or bought for it, and the
        // purchases come before enter() so that the room opens with them.
        WarRoomTest::SetUp();
        winEverything();
        profile().purchaseSquad(spearThrowers);
        profile().purchaseSquad(trebuchet, true);
        enter();
    }

    // Not a soldier, so the first three sockets refuse it.
    static constexpr int trebuchet = 7;
    static constexpr int notBought = 3;
};

PLAYED_BY_MOUSE_AND_BY_TOUCH(WarRoomDrag);

TEST_P(WarRoomDrag, EachDropHasItsOutcome)
{
    constexpr int none = noSquad;
    // One after the other, from the archers and the gate guard in the first two of three soldiers' sockets.
    const struct {
        const char* what;
        Point from;
        Point to;
        // The line-up after this drop, which is also the start of the next row. "Onto another
        // squad" moves the spear throwers from socket 2 to 0 and sends the archers back to their
        // card, which the row after it relies on. A row that is moved or removed changes those
        // that follow.
        std::vector<int> aboard;
        // Left empty where the drop has to be silent.
        std::string_view sound;
    } drags[] = {
        {"a squad that is not bought", card(notBought), socket(2), {archers, gateGuard, none}},
        {"a squad that is aboard", card(archers), socket(2), {archers, gateGuard, none}},
        {"the wrong category", card(trebuchet), socket(2), {archers, gateGuard, none}, "Squad_drop_neg"},
        {"a closed socket", card(spearThrowers), socket(3), {archers, gateGuard, none}, "Squad_drop_neg"},
        {"just too far", card(spearThrowers), socket(2, 80), {archers, gateGuard, none}},
        {"just near enough", card(spearThrowers), socket(2, 79), {archers, gateGuard, spearThrowers}, "Squad_drop_pos"},
        {"back into its own socket", socket(2), socket(2), {archers, gateGuard, spearThrowers}, "Squad_drop_pos"},
        {"onto another squad", socket(2), socket(0), {spearThrowers, gateGuard, none}, "Squad_drop_pos"},
        {"the displaced squad", card(archers), socket(2), {spearThrowers, gateGuard, archers}, "Squad_drop_pos"},
        {"overboard", socket(1), {1500, 600}, {spearThrowers, none, archers}},
        {"from a socket to a closed one", socket(0), socket(5), {none, none, archers}, "Squad_drop_neg"},
        {"a squad that went overboard", card(gateGuard), socket(0), {gateGuard, none, archers}, "Squad_drop_pos"},
    };
    for (const auto& [what, from, to, expected, sound] : drags) {
        sounds.clear();
        drag(from, to);
        EXPECT_THAT(aboard(), ElementsAreArray(expected)) << what;
        // The press itself makes this sound, whatever the drop does, so it is taken out before the
        // outcome's sound is looked at.
        std::erase(sounds, "It_tap");
        EXPECT_EQ(sounds.empty() ? "" : sounds.front(), sound) << what;
        EXPECT_EQ(ghosts(), 0u) << what;
    }
}

TEST_P(WarRoomDrag, ADropLandsWhereTheSocketIsDrawnInAWindowOfAnyShape)
{
    constexpr int none = noSquad;
    for (const auto& [width, height] :
         {std::pair{1920, 1080}, {2400, 1080}, {3440, 1440}, {1080, 1920}, {1200, 1200}, {1024, 768}}) {
        game->resize(width, height);
        // Gives the screen time to take its new shape before points are worked out and pressed.
        game->wait(100);
        const std::string shape = fmt::format("{}x{}", width, height);
        // The limit lies between 79 and 80 design units from the socket's centre, in every window;
        // a limit in pixels would move with the scale.
        drag(card(spearThrowers), socket(2, 80));
        EXPECT_THAT(aboard(), ElementsAre(archers, gateGuard, none)) << "just too far at " << shape;
        drag(card(spearThrowers), socket(2, 79));
        EXPECT_THAT(aboard(), ElementsAre(archers, gateGuard, spearThrowers)) << "just near enough at " << shape;
        // Empties socket 2 again, so that the next shape starts from the same line-up.
        drag(socket(2), {1500, 600});
        EXPECT_THAT(aboard(), ElementsAre(archers, gateGuard, none)) << "overboard at " << shape;
    }
}

TEST_P(WarRoomDrag, APressOnASocketIsATapUntilItMovesBeyondThirtyUnits)
{
    for (const double distance : {30, 31}) {
        game->down(inWindow(socket(1)));
        for (int move = 0; move < 2; ++move) {
            game->move(inWindow(socket(1, distance)));
            game->wait(40);
        }
        // While the button is still down, 30 units leave the guard in its socket and 31 have
        // lifted it out.
        EXPECT_EQ(aboard()[1], distance == 30 ? gateGuard : noSquad);
        game->up(inWindow(socket(1, distance)));
        // Both ways end with the guard's name shown. The lifted one is let go 31 units from the
        // centre, well within the 79 that still count as the socket.
        EXPECT_THAT(texts(), Contains("Gate Guard"));
    }
}

TEST_P(WarRoomDrag, ADragEndsWithItsPressWhateverBecomesOfTheLift)
{
    const Point forwardButton{1850, 1430};
    // The press is let go over another button, which must not keep the drag from ending. The
    // archers go overboard with it, hence the empty first socket at the end.
    drag(socket(0), forwardButton);
    EXPECT_EQ(ghosts(), 0u);

    carry(card(spearThrowers), {1500, 600});
    // Losing the focus has to end the drag by itself, since no release follows.
    game->focus(false);
    EXPECT_EQ(ghosts(), 0u);
    game->focus(true);

    // carry() leaves the button down, so the next drag() begins with a second press and no release
    // between them.
    carry(card(spearThrowers), {1500, 600});
    drag(card(spearThrowers), socket(2));
    EXPECT_EQ(ghosts(), 0u);
    EXPECT_THAT(aboard(), ElementsAre(noSquad, gateGuard, spearThrowers));
}

TEST_P(WarRoomDrag, AnEmptySocketIsQueriedBeforeTheBattle)
{
    press("next");
    // Socket 2 is still empty, so "next" asks first instead of leaving.
    EXPECT_THAT(controls(), Contains("yes"));
    drag(card(spearThrowers), socket(2));
    tap({1500, 600});
    press("next");
    EXPECT_TRUE(game->until("ScreenButtonClicked", 0));
}

} // namespace
