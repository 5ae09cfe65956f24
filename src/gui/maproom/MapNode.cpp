/*
 * Draws one level's marks on the map and answers its selection. `setNodeData` must run before
 * `select` or a `DeselectMapNode` message, since it creates the selector that both of them use.
 */
#include "gui/maproom/MapNode.h"

#include "core/profile/Profile.h"
#include "gui/maproom/TopOffset.h"

#include <fmt/format.h>

PL_DEFINE_CLASS(MapNode);

namespace {

// A level's coordinates count from this point: one at (-100, 50) gets its origin at (540, 650).
constexpr Widget::Point mapCentre{640, 600};

// From the node's origin.
constexpr Widget::Point markCorner{-20, -30};
constexpr Widget::Point selectorCentre{36, 10};

} // namespace

Widget::Point MapNode::originOf(const LevelNodeData& level)
{
    return {mapCentre.x + level.x(), mapCentre.y + level.y()};
}

void MapNode::setNodeData(const LevelNodeData& level, std::string_view mapId)
{
    mapID_ = mapId;
    levelID_ = level.id();
    const Point origin = originOf(level);
    root_ = &scene().createGpuTransformNode({}).at(origin.x, origin.y).attach(layer::hs_gui);
    topOffset::apply(*root_);

    Profile& profile = *Profile::current();
    const bool open = profile.levelUnlocked(mapID_, levelID_) && profile.mapAvailable(mapID_);
    // A level won earlier on a map that is no longer available shows its type and the lock, not
    // the flag.
    if (open && profile.levelWon(mapID_, levelID_))
        buildConquest();
    else
        buildMark(level.type());

    selector_ = &picture("maproom", "map_lvl_selected").center().setVisible(false);
    selector_->at(selectorCentre.x, selectorCentre.y).attach(*root_);
    // The lock comes last, so it lies over the selector as well.
    if (!open)
        buildMark("locked");
}

void MapNode::buildConquest()
{
    Profile& profile = *Profile::current();
    buildMark("flag");
    if (profile.levelLootBadge(mapID_, levelID_))
        buildMark("loot");
    if (profile.levelTimeBadge(mapID_, levelID_))
        buildMark("time");
    if (profile.levelKillsBadge(mapID_, levelID_))
        buildMark("kills");
}

void MapNode::buildMark(std::string_view name)
{
    // A mark whose picture is not loaded is left out, and the others still appear.
    if (lmGpuSpriteNode* mark = pictureIfLoaded("maproom", fmt::format("map_lvl_{}", name)))
        mark->at(markCorner.x, markCorner.y).attach(*root_);
}

void MapNode::select()
{
    // This reaches every listening node, this one included, so it must come before its own
    // selector is lit.
    shout(msg::DeselectMapNode);
    selector_->setVisible(true);
    shout(msg::LevelNodeSelected, levelID_, mapID_);
}

void MapNode::onSelectLevelNode(std::string_view levelID)
{
    if (levelID == levelID_)
        select();
}
