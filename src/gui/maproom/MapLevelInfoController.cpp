#include "gui/maproom/MapLevelInfoController.h"

#include "core/profile/Profile.h"
#include "gui/LevelResults.h"
#include "gui/maproom/TopOffset.h"

PL_DEFINE_CLASS(MapLevelInfoController);

namespace {

constexpr double panelOffsetY = 20;
constexpr Widget::Point panelCorner{1270, 200};
constexpr Widget::Rect titleBox{1320, 250, 540, 90};
constexpr Widget::Rect descriptionBox{1320, 350, 540, 400};
constexpr Widget::Rect legendBox{1710, 720, 160, 36};
constexpr double legendAlpha = 0.8;

constexpr double firstRowY = 612;
constexpr double rowPitch = 36;
constexpr double captionsX = 1608;
constexpr double figuresX = 1710;
constexpr double figuresWidth = 160;

/// In the order of `levelResults`.
constexpr struct {
    std::string_view firstFigures;
    Widget::Point medalCorner;
} rowLayouts[] = {{"14/50", {1264, 704}}, {"240/500", {1360, 678}}, {"2:34/4:50", {1458, 688}}};

constexpr auto rowLettering = Lettering(28).left().shrinking();

} // namespace

void MapLevelInfoController::onCreate()
{
    listen();
    root_ = &scene().createGpuTransformNode({}).setY(panelOffsetY);
    topOffset::apply(*root_);

    picture("maproom", "pannel_text").at(panelCorner.x, panelCorner.y).attach(*root_);
    title_ = &text("LEVEL DESCRIPTION", titleBox, Lettering(44).bold().left().shrinking()).attach(*root_);
    description_ = &text("", descriptionBox, Lettering(30).left().top()).attach(*root_);
    buildRows();
    text("(best/goal)", legendBox, Lettering(24).left()).setAlpha(legendAlpha).attach(*root_);
}

void MapLevelInfoController::buildRows()
{
    for (const LevelResult& result : levelResults({}, {})) {
        const auto& [firstFigures, medalCorner] = rowLayouts[rows_.size()];
        const double y = firstRowY + rowPitch * static_cast<double>(rows_.size());
        text(result.caption, {captionsX, y, figuresX - captionsX, rowPitch}, rowLettering.bold()).attach(*root_);
        auto& figures = text(firstFigures, {figuresX, y, figuresWidth, rowPitch}, rowLettering).attach(*root_);
        auto& medal = picture("symbols", result.medal).at(medalCorner.x, medalCorner.y).attach(*root_);
        rows_.push_back({&figures, &medal.setVisible(false)});
    }
}

void MapLevelInfoController::onHide()
{
    root_->detach();
    for (const Row& row : rows_)
        row.medal->setVisible(false);
}

void MapLevelInfoController::onLevelNodeSelected(std::string_view levelID, std::string_view mapID)
{
    describe(mapID, levelID);

    Profile& profile = *Profile::current();
    if (profile.levelUnlocked(mapID, levelID) && profile.mapAvailable(mapID)) {
        profile.selectLevel(mapID, levelID);
        shout(msg::LevelUnlocked);
    } else {
        shout(msg::LevelLocked);
    }
}

void MapLevelInfoController::describe(std::string_view mapID, std::string_view levelID)
{
    const LevelData level = Profile::levelXML(mapID, levelID);
    title_->setText(level.title());
    description_->setText(level.description());
    for (auto row = rows_.begin(); const LevelResult& result : levelResults(mapID, levelID)) {
        row->figures->setText(result.bestAndGoal);
        row->medal->setVisible(result.medalWon);
        ++row;
    }
}
