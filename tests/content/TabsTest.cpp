/*
 * Checks the two tab columns of the war room twice: as tables of rows, and against the art drawn
 * for them. The table checks pass a column to `tabFaults` together with the filter test of the
 * picker it belongs to, while the art check compares each row's hit area with its frames in the
 * loaded atlas. Both report faults as a list of texts, so a sound column gives an empty one. Both
 * are also run on spoiled copies of the squad column, which shows that an empty list means
 * something.
 */
#include "content/ContentTest.h"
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
    // The cases pick rows by position, so they depend on the order of the squad column: row 1 is
    // soldier, row 2 siege and row 3 magic.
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
        // Each case starts from a fresh copy. Otherwise an earlier plant could satisfy a later
        // case, as two of them expect the same words.
        std::vector<TabRow> rows = sound;
        planted.plant(rows);
        EXPECT_THAT(WarRoomMain::tabFaults(rows, SquadSelector::knowsFilter), Contains(HasSubstr(planted.fault)))
            << planted.fault;
    }
    // A squad filter means nothing to the fortress picker.
    EXPECT_THAT(WarRoomMain::tabFaults(sound, CastleSelector::knowsFilter), Contains(HasSubstr("\"soldier\"")));
}

/// For each tab of a column, each of its frames that is missing or leaves part of the hit area bare, while its pane is
/// shown: a tap there would land on nothing that the player sees.
std::vector<std::string> tapsBesideTheArt(std::span<const TabRow> column)
{
    const platform::TextureAtlas* atlas = lmGpuTextureLibrary::getTextureAtlas(WarRoomWidget::piecesAtlas);
    // An empty list would read as a pass, so an absent atlas is itself a fault.
    if (!atlas)
        return {"the war room's pieces are not loaded"};
    std::vector<std::string> faults;
    for (const TabRow& row : column) {
        const Point place = WarRoomMain::tabArt(column, row);
        std::vector<std::string> frames{std::string(row.frames) + "_up", std::string(row.frames) + "_over"};
        if (row.hasWares)
            frames.push_back(std::string(row.frames) + "_up_dis");
        for (const std::string& name : frames) {
            const platform::TextureFrame* frame = atlas->find(name);
            const Rect& hit = row.hitArea;
            // Edges that meet are fine: art placed at x 10 and 40 wide covers a hit area whose
            // right edge is 50, but not 51.
            if (!frame)
                faults.push_back(name + " is missing");
            else if (hit.x < place.x || hit.y < place.y || hit.right() > place.x + frame->width() ||
                     hit.bottom() > place.y + frame->height())
                faults.push_back(name + " leaves part of the hit area bare");
        }
    }
    return faults;
}

using WarRoomArt = ContentTest;

TEST_F(WarRoomArt, EveryTabIsDrawnOverAllOfItsHitArea)
{
    lmGpuTextureLibrary::loadTexture(WarRoomWidget::piecesAtlas);
    game->wait(200);
    EXPECT_THAT(tapsBesideTheArt(WarRoomMain::castleTabs()), testing::IsEmpty());
    EXPECT_THAT(tapsBesideTheArt(WarRoomMain::squadTabs()), testing::IsEmpty());

    std::vector<TabRow> rows(WarRoomMain::squadTabs().begin(), WarRoomMain::squadTabs().end());
    rows[1].hitArea.width += 12;
    rows.back().frames = "tab_squad_locks";
    // The exact list also proves that the untouched rows raise nothing. Faults come in row order,
    // `_up` before `_over`.
    EXPECT_THAT(tapsBesideTheArt(rows),
                testing::ElementsAre("tab_squad_soldier_up leaves part of the hit area bare",
                                     "tab_squad_soldier_over leaves part of the hit area bare",
                                     "tab_squad_locks_up is missing", "tab_squad_locks_over is missing"));
}

} // namespace
