/*
 * Describes the chosen level on a panel and decides whether that level becomes the profile's
 * current one. The whole panel hangs from one root node, built once in `onCreate`, so showing and
 * hiding only attach and detach it. Its content changes only when `LevelNodeSelected` arrives,
 * which `MapNode::select` shouts.
 */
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
constexpr LevelResults::Layout resultsLayout{
    .figuresBox = {1710, 612, 160, 36}, .captionsX = 1608, .points = 28, .medals = {1264, 678}};

} // namespace

void MapLevelInfoController::onCreate()
{
    listen();
    root_ = &scene().createGpuTransformNode({}).setY(panelOffsetY);
    topOffset::apply(*root_);

    picture("maproom", "pannel_text").at(panelCorner.x, panelCorner.y).attach(*root_);
    title_ = &text("LEVEL DESCRIPTION", titleBox, Lettering(44).bold().left().shrinking()).attach(*root_);
    description_ = &text("", descriptionBox, Lettering(30).left().top()).attach(*root_);
    results_ = &create<LevelResults>().setup(*root_, resultsLayout);
}

void MapLevelInfoController::onHide()
{
    root_->detach();
    results_->hideMedals();
}

void MapLevelInfoController::onLevelNodeSelected(std::string_view levelID, std::string_view mapID)
{
    // This comes before the check, so that a locked level can be read about too.
    describe(mapID, levelID);

    Profile& profile = *Profile::current();
    // Both must hold: an unlocked level on a map that is not available counts as locked, and the
    // profile keeps its earlier selection.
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
    results_->describe(mapID, levelID);
}
