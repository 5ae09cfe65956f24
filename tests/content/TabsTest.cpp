#include "gui/warRoom/CastleSelector.h"
#include "gui/warRoom/SquadSelector.h"
#include "gui/warRoom/WarRoomMain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using TabRow = WarRoomMain::TabRow;
using testing::Contains;
using testing::HasSubstr;

TEST(WarRoomTabs, BothColumnsAreSound)
{
    EXPECT_THAT(WarRoomMain::tabFaults(WarRoomMain::castleTabs(), CastleSelector::knowsFilter), testing::IsEmpty());
    EXPECT_THAT(WarRoomMain::tabFaults(WarRoomMain::squadTabs(), SquadSelector::knowsFilter), testing::IsEmpty());
}

TEST(WarRoomTabs, APlantedBadRowIsCaught)
{
    const std::vector<TabRow> sound(WarRoomMain::squadTabs().begin(), WarRoomMain::squadTabs().end());
    const struct {
        const char* fault;
        std::function<void(std::vector<TabRow>&)> plant;
    } cases[] = {
        {"knows no filter \"sieges\"", [](auto& rows) { rows[2].filter = "sieges"; }},
        {"knows no filter \"\"", [](auto& rows) { rows[1].filter = {}; }},
        {"hit area overlaps that of siege", [](auto& rows) { rows[1].hitArea.height += 10; }},
        {"allUnits: its hit area overlaps that of magic", [](auto& rows) { rows[3].hitArea.width += 1; }},
        {"hit area is empty", [](auto& rows) { rows[4].hitArea.width = 0; }},
        {"an off state of its own", [](auto& rows) { rows.back().offState = rows.back().state; }},
        {"an off state of its own", [](auto& rows) { rows.back().toggleGroup = {}; }},
        {"shares a state or binding with magic", [](auto& rows) { rows[2].binding = rows[3].binding; }},
        {"shares a state or binding with showLocks", [](auto& rows) { rows[1].state = "hideLocks"; }},
        {"pane's own tab", [](auto& rows) { std::swap(rows.front(), rows.back()); }},
    };
    for (const auto& planted : cases) {
        std::vector<TabRow> rows = sound;
        planted.plant(rows);
        EXPECT_THAT(WarRoomMain::tabFaults(rows, SquadSelector::knowsFilter), Contains(HasSubstr(planted.fault)))
            << planted.fault;
    }
    // A squad filter means nothing to the fortress picker.
    EXPECT_THAT(WarRoomMain::tabFaults(sound, CastleSelector::knowsFilter), Contains(HasSubstr("\"soldier\"")));
}

} // namespace
