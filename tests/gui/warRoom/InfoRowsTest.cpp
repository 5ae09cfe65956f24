/*
 * Checks the layout of the war room's figure rows and of the health tile by reading the nodes of
 * their scenes. Each node is written as a short line with its place, size and text style, and the
 * lines are compared with the expected ones in the order in which the nodes were made, so a change
 * in that order fails too. Places are in the row's own units and have to stay the same whatever
 * the window's shape.
 */
#include "gui/game/HealthPanel.h"
#include "gui/warRoom/InfoStatBar.h"
#include "gui/warRoom/WarRoomHealth.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// A text or a bar of a row, as "text 0 0 242x40 size 28 left" or "bar 280 8 240x24", in its row's units.
std::string describe(lmSceneNode& node)
{
    const std::string place = fmt::format("{:g} {:g} {:g}x{:g}", node.x(), node.y(), node.width(), node.height());
    // Null for a node that is no text, and nodesOf() lets through only texts and animated sprites,
    // so the rest are bars.
    const auto* text = node.as<lmGpuTextNode>();
    if (!text)
        return "bar " + place;
    const platform::TextStyle& style = text->field().style();
    // Indexed by the alignment's numeric value, so the order has to follow the enum.
    constexpr std::string_view aligns[] = {"left", "centre", "right"};
    // These two captions are fixed words and tell the range row's texts apart. Other texts are
    // left out, as the comparison is about layout and not about wording or figures.
    const std::string caption = text->text() == "far" || text->text() == "near" ? "\"" + text->text() + "\" " : "";
    return fmt::format("{}text {} size {:g}{} {}", caption, place, style.fontSize, style.bold ? " bold" : "",
                       aligns[static_cast<int>(style.hAlign)]);
}

/// Its texts and bars in the order that it made them.
std::vector<lmSceneNode*> nodesOf(plElement& row)
{
    // Anything in the scene that is neither a text nor an animated sprite, such as a group, is
    // passed over.
    std::vector<lmSceneNode*> nodes;
    for (plObject* each : row.scene().createdObjects())
        if (each->as<lmGpuTextNode>() || each->as<lmGpuAnimatedSpriteNode>())
            nodes.push_back(each->as<lmSceneNode>());
    return nodes;
}

std::vector<std::string> partsOf(plElement& row)
{
    std::vector<std::string> parts;
    for (lmSceneNode* node : nodesOf(row))
        parts.push_back(describe(*node));
    return parts;
}

// Relies on each row making its label before its other texts; a row that makes its figure first
// would be known by that figure.
lmGpuTextNode& firstTextOf(plElement& row)
{
    for (plObject* each : row.scene().createdObjects())
        if (auto* text = each->as<lmGpuTextNode>())
            return *text;
    // Throws instead of answering null, so callers can use the reference without a check.
    throw std::logic_error("a row without a label");
}

/// The label and origin of each row of a kind, in the order that they were made.
template <class Row>
std::vector<std::pair<std::string, platform::Point>> rows()
{
    std::vector<std::pair<std::string, platform::Point>> found;
    for (plObject* each : plFactory::lookupType(Row::Class)) {
        const lmGpuTextNode& label = firstTextOf(*each->as<Row>());
        // The label lies at 0 within its row, so the row's own place has to be read from the
        // label's parent.
        found.emplace_back(label.text(), platform::Point{label.parent()->x, label.parent()->y});
    }
    return found;
}

class InfoRows : public GameTest {
protected:
    void SetUp() override
    {
        bootWithProfile();
        goTo(screenId::WarRoom);
    }

    static InfoRow& rowLabelled(std::string_view label)
    {
        // The rows are of two classes, the range being the one apart, and each class is looked up
        // by itself.
        for (const plClass* kind : std::initializer_list<const plClass*>{&InfoStatBar::Class, &RangeBarMinMax::Class})
            for (plObject* each : plFactory::lookupType(*kind))
                if (firstTextOf(*each->as<InfoRow>()).text() == label)
                    return *each->as<InfoRow>();
        throw std::out_of_range(fmt::format("no row labelled {}", label));
    }
};

TEST_F(InfoRows, APlacedRowMovesItsFigureAndBarByTheShiftAndLeavesItsLabel)
{
    auto& row = pl::create<InfoStatBar>();
    row.setup("Health");
    row.changeNumber(750, 1000);
    // The shift of -74 is for the figure and the bar alone. The figure's right end goes from 282
    // to 282 - 74 = 208, and the bar's left edge from 280 to 280 - 74 = 206.
    row.place(544, 334, -74);
    const lmGpuTextNode& label = firstTextOf(row);
    EXPECT_EQ(label.parent()->x, 544);
    EXPECT_EQ(label.parent()->y, 334);

    const std::vector<lmSceneNode*> nodes = nodesOf(row);
    // The checks below index the nodes, so the test has to stop here if one is missing.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0]->x(), 0) << "the label";
    EXPECT_EQ(nodes[1]->x() + nodes[1]->width(), 208) << "the end of the right-aligned figure";
    EXPECT_EQ(nodes[2]->x(), 206) << "the bar";
    // The test made this row outside any screen, so it also has to release it.
    row.release();
}

TEST_F(InfoRows, EveryRowKeepsItsSizesOnSmallTallAndWideWindows)
{
    // The figure is 282 wide and aligned right, so it ends about where the bar begins, at 280,
    // however long the number is.
    const std::vector<std::string> statRow{"text 0 0 242x40 size 28 left", "text 0 0 282x40 size 28 right",
                                           "bar 280 8 240x24"};
    // Two bars lie on the same place, and the captions for the far and the near end are drawn over
    // them.
    const std::vector<std::string> rangeRow{"text 0 0 202x40 size 28 left", "bar 280 8 240x24", "bar 280 8 240x24",
                                            "\"far\" text 242 0 240x40 size 28 left",
                                            "\"near\" text 338 0 240x40 size 28 right"};
    // The stat row again, with its figure and bar moved by -74 and its label left in place.
    const std::vector<std::string> healthRow{"text 0 0 242x40 size 28 left", "text -74 0 282x40 size 28 right",
                                             "bar 206 8 240x24"};
    const struct {
        std::string_view label;
        // Refers to the lists above, which have to outlive the table.
        const std::vector<std::string>& parts;
    } cases[] = {{"Activation Cost:", statRow}, {"Activation Time:", statRow}, {"Attack:", statRow},
                 {"Reload Time:", statRow},     {"Range:", rangeRow},          {"Health", healthRow}};

    for (const auto& [width, height] : {std::pair(800, 600), std::pair(1200, 1200), std::pair(2520, 1080)}) {
        game->resize(width, height);
        game->wait(100);
        const std::string shape = fmt::format("at {}x{}", width, height);
        for (const auto& row : cases)
            EXPECT_THAT(partsOf(rowLabelled(row.label)), ElementsAreArray(row.parts)) << row.label << " " << shape;

        // The squad pane's rows stand one above the other, 30 apart.
        auto squadRows = rows<InfoStatBar>();
        // The health row is of the same class but does not belong to the squad pane's column.
        std::erase_if(squadRows, [](const auto& row) { return row.first == "Health"; });
        // The range row has its own class, so it is added by hand at the end, where it stands on
        // the screen.
        squadRows.push_back(rows<RangeBarMinMax>().at(0));
        // Four stat rows and the range. Stopping here also keeps front() from being called on an
        // empty list.
        ASSERT_EQ(squadRows.size(), 5u);
        // Distances are taken from the first row, so the pane itself may lie elsewhere in another
        // window.
        const platform::Point first = squadRows.front().second;
        std::vector<std::string> placed;
        for (const auto& [label, origin] : squadRows)
            placed.push_back(fmt::format("{} {:g} {:g}", label, origin.x - first.x, origin.y - first.y));
        EXPECT_THAT(placed, ElementsAre("Activation Cost: 0 0", "Activation Time: 0 30", "Attack: 0 60",
                                        "Reload Time: 0 90", "Range: 0 120"))
            << shape;
    }
}

TEST_F(InfoRows, TheHealthTileWritesPlainFiguresInTwoFieldsInTheWarRoomAndInBattle)
{
    // Gathers the texts of all panels of the kind, so a second panel would show as extra fields.
    // Bold is written only when it is set, and its absence in the expected lines is what makes the
    // figures plain.
    const auto tile = [](const plClass& kind) {
        std::vector<std::string> fields;
        for (plObject* panel : plFactory::lookupType(kind))
            for (plObject* each : panel->as<HealthPanel>()->scene().createdObjects())
                if (const auto* text = each->as<lmGpuTextNode>()) {
                    const platform::TextStyle& style = text->field().style();
                    fields.push_back(fmt::format("{:g}x{:g} size {:g}{}{}", text->width(), text->height(),
                                                 style.fontSize, style.bold ? " bold" : "",
                                                 style.vAlign == platform::VAlign::top ? " top" : ""));
                }
        return fields;
    };
    EXPECT_THAT(tile(WarRoomHealth::Class), ElementsAre("140x50 size 28 top", "140x50 size 28 top"));
    // The battle's tile belongs to another screen, so the war room's has to be read before this
    // change.
    goTo(screenId::PlayLoader);
    EXPECT_THAT(tile(HUDHealthBar::Class), ElementsAre("140x50 size 28 top", "140x50 size 28 top"));
}

} // namespace
