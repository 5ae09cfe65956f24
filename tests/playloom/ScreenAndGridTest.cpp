/*
 * Checks which screens and widgets a screen tool shows, holds or refuses, and how a grid keeps its
 * cells and tiles linked. The elements derive from Reporter, which turns each callback it
 * overrides into a log line, so the tests compare the order of calls with the log. The screen
 * tests pass classes and let the tool make the objects, while the grid fills itself with Reporter
 * tiles in the fixture.
 */
#include "playloom/tools/plGridT.h"
#include "playloom/tools/plScreenT.h"
#include "support/EngineTest.h"

using namespace testing;

namespace {

class Reporter : public plElement {
    PL_CLASS(Reporter, plElement);

private:
    void onShow() override { log(className(), "shown"); }
    void onHide() override { log(className(), "hidden"); }
    void onEnable() override { log(className(), "enabled"); }
    void onDisable() override { log(className(), "disabled"); }
    void onRelease() override { log(className(), "released"); }
    PL_METHOD(void, onGridSetup)(int columns, int rows) { log(columns, rows); }
    // The link named cell must already point to the new cell when this is called, as it is
    // followed without a check.
    PL_METHOD(void, onCellChange)() { log("now in column", link().get<plCell>("cell")->x()); }
};

class Title : public Reporter, public IGUIScreen {
    PL_CLASS(Title, Reporter);
};
class Credits : public Reporter, public IGUIScreen {
    PL_CLASS(Credits, Reporter);
};
class Menu : public Reporter, public IGUIWidget {
    PL_CLASS(Menu, Reporter);
};
class Question : public Reporter, public IGUIModalWidget {
    PL_CLASS(Question, Reporter);
};

struct ScreenTool : EngineTest {
    plScreenT& screen = pl::create<plElement>().screen();
};

TEST_F(ScreenTool, AModalWidgetHoldsTheOthersAndGoesWithItsScreen)
{
    screen.change(Title::Class);
    screen.show(Menu::Class);
    screen.show(Question::Class);
    screen.show(Question::Class);
    screen.hide(Question::Class);
    screen.show(Question::Class);
    screen.change(Credits::Class);

    // The second show of Question logs nothing, as it is already up. Hiding it releases it and
    // enables Menu again, so the third show disables Menu once more. On the change, Title is
    // hidden and Question released before Credits appears.
    EXPECT_THAT(logged,
                ElementsAre("Title shown ", "Menu enabled ", "Menu disabled ", "Menu enabled ", "Question released ",
                            "Menu disabled ", "Title hidden ", "Question released ", "Credits shown "));
}

TEST_F(ScreenTool, RefusesWhatMakesNoSense)
{
    screen.show(Menu::Class);
    screen.hide();
    screen.change(Title::Class);
    pl::create<plElement>().screen().change(Credits::Class);
    screen.show(plElement::Class);
    screen.hide();

    // Showing and hiding are refused before there is a screen, and a second controller cannot
    // change the one that Title's controller set. Neither refusal disturbs Title, which is still
    // current at the end.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("until there is a screen"), HasSubstr("if there is no screen"),
                                    "Title shown ", HasSubstr("other than your screen controller"),
                                    "Error: you cannot show a [class plElement] ",
                                    "Error: you cannot hide a [object plElement] "));
    EXPECT_EQ(plScreenT::current()->className(), "Title");
}

struct GridTool : EngineTest {
    // The member initializer of grid runs before this body, so the tool exists by the time it is
    // set up.
    GridTool() { grid.init(3, 2, Reporter::Class); }

    plGridT& grid = pl::create<plElement>().grid();
};

TEST_F(GridTool, FindsCellsAndNeighboursOnlyInside)
{
    // Three columns by two rows make six tiles, and each is told the size of the whole grid.
    EXPECT_THAT(logged, AllOf(SizeIs(6), Each("3 2 ")));
    EXPECT_EQ(grid.getCell(-1, 1), nullptr);
    EXPECT_EQ(grid.getCell(3, 0), nullptr);
    EXPECT_EQ(grid.getCell(1, 0)->up(), nullptr);
    EXPECT_EQ(grid.getCell(1, 0)->down_right(), grid.getCell(2, 1));
}

TEST_F(GridTool, MovedTilesAreLinkedBothWaysAndTold)
{
    plCell& first = *grid.getCell(0, 0);
    plCell& second = *grid.getCell(2, 1);
    plElement& tile = *first.tile();
    logged.clear();

    grid.swapCells(first, second);
    EXPECT_EQ(second.tile(), &tile);
    // The tile that moves into first hears of it before the one that moves into second.
    EXPECT_THAT(logged, ElementsAre("now in column 0 ", "now in column 2 "));

    second.changeTile(pl::create<Reporter>());
    EXPECT_EQ(tile.link().get("cell"), nullptr);
    EXPECT_EQ(second.tile()->link().get("cell"), &second);
}

} // namespace
