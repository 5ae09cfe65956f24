#pragma once

#include "core/data/MapData.h"
#include "core/ui/Widget.h"

#include <vector>

class MapNode;

/// One page of the map room: the picture of a map, and a node on it for each level.
class MapNodeController : public Widget {
    PL_DECLARE_CLASS(MapNodeController, Widget);

public:
    /// Replaces the page, and selects the level that the player is most likely to want.
    void selectMap(std::string_view mapId);
    void clear();

private:
    void buildIllustration(const MapData& map);
    void buildNode(const LevelNodeData& level, bool takesTaps);
    void selectInitialNode(const MapData& map);

    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    std::string mapID_;
    plHandle<lmGpuSpriteNode> illustration_;
    std::vector<MapNode*> mapNodes_;
    std::vector<Control> touchNodes_;
};
