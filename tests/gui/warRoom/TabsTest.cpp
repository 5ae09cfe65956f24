#include "gui/warRoom/WarRoomMain.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(WarRoomTabs, TheArtFollowsTheHitAreas)
{
    // The pane's own tab is drawn on its hit area, the filters one unit left of and two above theirs.
    const auto squads = WarRoomMain::squadTabs();
    const Point pane = WarRoomMain::tabArt(squads, squads[0]);
    const Point lock = WarRoomMain::tabArt(squads, squads.back());
    EXPECT_EQ(std::pair(pane.x, pane.y), std::pair(1270.0, 670.0));
    EXPECT_EQ(std::pair(lock.x, lock.y), std::pair(1160.0, 935.0));
}

} // namespace
