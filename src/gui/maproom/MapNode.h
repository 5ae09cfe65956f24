#pragma once

#include "core/data/MapData.h"
#include "core/ui/Widget.h"
#include "gui/maproom/Messages.h"

/// A level's mark on the map: enemy ground, locked or open, or else the player's flag with the medals won there.
class MapNode : public Widget {
    PL_DECLARE_CLASS(MapNode, Widget);

public:
    /// The top-left corner of the node's hit area, before the top offset.
    static Point originOf(const LevelNodeData& level);

    /// Once for each node.
    void setNodeData(const LevelNodeData& level, std::string_view mapId);
    void select();

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onSelectLevelNode)(std::string_view levelID);
    PL_METHOD(void, onDeselectMapNode)() { selector_->setVisible(false); }

    void buildConquest();
    /// On top of the marks before it.
    void buildMark(std::string_view name);

    std::string mapID_;
    std::string levelID_;
    lmGpuSceneNode* root_ = nullptr;
    lmGpuSceneNode* selector_ = nullptr;
};
