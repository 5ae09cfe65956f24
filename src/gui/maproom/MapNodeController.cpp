/*
 * Builds the page of one map and turns taps on it into selected levels. `buildNode` adds one entry
 * to both `mapNodes_` and `touchNodes_`, and the binding carries their common index, by which
 * `interaction` finds the node again. A tap calls `MapNode::select` directly, while the first
 * selection gets there through the `SelectLevelNode` message.
 */
#include "gui/maproom/MapNodeController.h"

#include "core/profile/Profile.h"
#include "gui/maproom/MapNode.h"
#include "gui/maproom/TopOffset.h"

#include <fmt/format.h>

PL_DEFINE_CLASS(MapNodeController);

namespace {
constexpr Widget::Point illustrationCorner{140, 200};
constexpr Widget::Size nodeHitSize{86, 88};
} // namespace

void MapNodeController::selectMap(std::string_view mapId)
{
    clear();
    mapID_ = mapId;
    Profile& profile = *Profile::current();
    const MapData map = profile.mapXML(mapID_);
    if (map.overfull())
        pl::reportDataMistake("maps.xml", fmt::format("map \"{}\"", mapID_),
                              fmt::format("more than {} level nodes or levels in its order, far more than a map has "
                                          "room for; only the first {} are shown",
                                          MapData::mostLevels, MapData::mostLevels));

    buildIllustration(map);
    // On a map that is not available no node takes taps. On an available one even locked levels
    // do, so that their description can be read.
    for (const LevelNodeData& level : map.nodes())
        buildNode(level, profile.mapAvailable(mapID_));
    selectInitialNode(map);
}

void MapNodeController::clear()
{
    if (illustration_)
        illustration_->release();
    // The exchange empties the member first, so no released node stays in the list.
    for (MapNode* node : std::exchange(mapNodes_, {}))
        node->release();
    for (const Control& area : std::exchange(touchNodes_, {}))
        area.release();
}

void MapNodeController::buildIllustration(const MapData& map)
{
    illustration_ = pictureIfLoaded(map.atlas(), map.icon());
    if (illustration_)
        topOffset::apply(illustration_->at(illustrationCorner.x, illustrationCorner.y).attach(layer::hs_gui_back));
}

void MapNodeController::buildNode(const LevelNodeData& level, bool takesTaps)
{
    // Taken before the node is added: the third node gets index 2 and the binding
    // `mapTouchNode_2`.
    const int index = static_cast<int>(mapNodes_.size());
    mapNodes_.push_back(&create<MapNode>());
    mapNodes_.back()->setNodeData(level, mapID_);

    Control area{.input = hitArea(nodeHitSize).attach(layer::hs_input)};
    // The hit area lies on the input layer, apart from the node's pictures, so it needs the same
    // origin and an offset of its own.
    topOffset::apply(*area.at(MapNode::originOf(level)).input);
    if (takesTaps)
        area.binding = bind(area.input, plName::intern(fmt::format("mapTouchNode_{}", index)), index);
    touchNodes_.push_back(area);
}

void MapNodeController::selectInitialNode(const MapData& map)
{
    const auto order = map.levelOrder();
    if (order.empty())
        return;

    Profile& profile = *Profile::current();
    std::string initial(order.front());
    // Once the last level is won, the player's own choice stands. Until then the last unlocked
    // level in the order is taken: with a, b and c, of which a and b are unlocked, that is b. If
    // none is unlocked, the first level stays.
    if (profile.levelWon(mapID_, order.back())) {
        initial = profile.currentLevelID();
    } else {
        for (const std::string_view level : order)
            if (profile.levelUnlocked(mapID_, level))
                initial = level;
    }
    shout(msg::SelectLevelNode, initial);
}

void MapNodeController::interaction(const plInputBinding& binding, const plInputEvent&)
{
    if (globals().isTrue(key::MOUSE))
        sound().play("Level_Select", false, soundLayer::ui);
    mapNodes_[binding.index]->select();
}
