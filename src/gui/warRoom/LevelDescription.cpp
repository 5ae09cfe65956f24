#include "gui/warRoom/LevelDescription.h"

#include "gui/LevelResults.h"

PL_DEFINE_CLASS(LevelDescription);

namespace {

// The tab hangs from the drawer's lower left corner, down on the sand at the right edge: clear of the drake, the
// fortress on it and the loot readout above them at any shape from 4:3 to 16:9, and just above the health panel.
constexpr double tabBottom = 1190;
constexpr double sheetBottom = 652;
/// From the screen's top right corner, while only the tab shows.
constexpr Widget::Point sheetAtRest{-160, tabBottom - sheetBottom};
constexpr double slideDistance = 652;
constexpr double slideSeconds = 0.5;

// From the sheet's top left corner. The tab's art is lower than the place that takes its taps.
constexpr Widget::Size tabSize{160, 170};
constexpr Widget::Point tabCorner{0, sheetBottom - 132};
constexpr Widget::Point hitCorner{0, sheetBottom - tabSize.height};
constexpr Widget::Point arrowCentre{84, tabCorner.y + 90};
constexpr Widget::Rect titleBox{210, 48, 540, 120};
constexpr Widget::Rect descriptionBox{210, 124, 540, 400};
constexpr LevelResults::Layout resultsLayout{
    .figuresBox = {590, 450, 190, 42}, .captionsX = 490, .points = 34, .medals = {150, 450}};

} // namespace

void LevelDescription::onCreate()
{
    root().at(sheetAtRest);
    pin(*root().art, Side::right);
    pin(*root().input, Side::right);
    panel_ = pane().attach(root());
    tween().add(*panel_.art, "mainTween");

    lmGpuSceneNode& sheet = *panel_.art;
    picture(panelsAtlas, "MapInfo_tab").at(tabCorner.x, tabCorner.y).attach(sheet);
    picture(panelsAtlas, "MapInfo").attach(sheet);
    button("infoT", tabSize).at(hitCorner).attach(panel_);
    directionArrow_ = &picture(panelsAtlas, "MapInfo_out").center().at(arrowCentre.x, arrowCentre.y).attach(sheet);

    const LevelData level = profile().currentLevelXML();
    text(level.title(), titleBox, Lettering(36).bold().left().top()).attach(sheet);
    text(level.description(), descriptionBox, Lettering(30).left().top()).attach(sheet);
    create<LevelResults>().setup(sheet, resultsLayout).describe(profile().currentMapID(), profile().currentLevelID());
}

void LevelDescription::interaction(const plInputBinding&, const plInputEvent&)
{
    playTapSound();
    lvlIn_ = !lvlIn_;
    const double x = lvlIn_ ? -slideDistance : 0;
    panel_.input->setX(x).setVisible(false);
    tween().get("mainTween")->x(panel_.art->x(), x, slideSeconds);
    directionArrow_->setScaleX(lvlIn_ ? -1 : 1);
}
