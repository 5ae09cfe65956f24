#include "gui/warRoom/LevelDescription.h"

#include "gui/LevelResults.h"

PL_DEFINE_CLASS(LevelDescription);

namespace {

/// From the screen's top right corner, while only the tab shows.
constexpr Widget::Point sheetAtRest{-158, 190};
constexpr double slideDistance = 652;
constexpr double slideSeconds = 0.5;

// From the sheet's top left corner.
constexpr Widget::Size tabSize{160, 170};
constexpr Widget::Point arrowCentre{84, 112};
constexpr Widget::Rect titleBox{210, 48, 540, 120};
constexpr Widget::Rect descriptionBox{210, 124, 540, 400};
constexpr Widget::Rect legendBox{590, 588, 200, 40};
constexpr double captionsX = 490;
constexpr double valuesX = 590;
constexpr double valuesWidth = 190;
constexpr double firstRowY = 456;
constexpr double rowPitch = 44;
constexpr Widget::Point medalCorners[] = {{150, 476}, {246, 450}, {344, 460}};

} // namespace

void LevelDescription::onCreate()
{
    root().at(sheetAtRest);
    pin(*root().art, Side::right);
    pin(*root().input, Side::right);
    panel_ = pane().attach(root());
    tween().add(*panel_.art, "mainTween");

    lmGpuSceneNode& sheet = *panel_.art;
    button("infoT", picture(panelsAtlas, "MapInfo"), tabSize).attach(panel_);
    directionArrow_ = &picture(panelsAtlas, "MapInfo_out").center().at(arrowCentre.x, arrowCentre.y).attach(sheet);

    const LevelData level = profile().currentLevelXML();
    text(level.title(), titleBox, Lettering(36).bold().left().top()).attach(sheet);
    text(level.description(), descriptionBox, Lettering(30).left().top()).attach(sheet);
    buildResults(sheet);
}

void LevelDescription::buildResults(lmGpuSceneNode& sheet)
{
    constexpr auto lettering = Lettering(34).left().shrinking();
    const auto results = levelResults(profile().currentMapID(), profile().currentLevelID());
    for (int row = 0; const LevelResult& result : results) {
        const double y = firstRowY + rowPitch * row;
        text(result.caption, {captionsX, y, valuesX - captionsX, rowPitch}, lettering.bold()).attach(sheet);
        text(result.bestAndGoal, {valuesX, y, valuesWidth, rowPitch}, lettering).attach(sheet);
        if (result.medalWon)
            picture("symbols", result.medal).at(medalCorners[row].x, medalCorners[row].y).attach(sheet);
        ++row;
    }
    text("(best/goal)", legendBox, Lettering(26).left().top()).setAlpha(0.8).attach(sheet);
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
