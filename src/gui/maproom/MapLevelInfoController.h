#pragma once

#include "core/ui/Widget.h"
#include "gui/maproom/Messages.h"

class LevelResults;

/// The parchment beside the map, which describes the selected level with the player's best results. It also makes a
/// playable level the current one, and tells the navigation bar whether the way to the war room is open.
class MapLevelInfoController : public Widget {
    PL_DECLARE_CLASS(MapLevelInfoController, Widget);

private:
    void onCreate() override;
    void onShow() override { root_->attach(layer::hs_gui_front); }
    void onHide() override;
    PL_METHOD(void, onLevelNodeSelected)(std::string_view levelID, std::string_view mapID);

    void describe(std::string_view mapID, std::string_view levelID);

    lmGpuSceneNode* root_ = nullptr;
    lmGpuTextNode* title_ = nullptr;
    lmGpuTextNode* description_ = nullptr;
    LevelResults* results_ = nullptr;
};
