#pragma once

#include "gui/warRoom/WarRoomWidget.h"

/// The part of the squad pane that says how a squad fights and what share of the loot it takes.
class AbilityInfoPane : public WarRoomWidget {
    PL_DECLARE_CLASS(AbilityInfoPane, WarRoomWidget);

public:
    void setup(int squadID);

private:
    void onCreate() override;
    void addIcon(std::string_view atlas, std::string_view frame, Point centre);

    lmGpuTextNode* share_ = nullptr;
    lmGpuTextNode* targeting_ = nullptr;
    lmGpuTextNode* description_ = nullptr;
    std::vector<lmSceneNode*> icons_;
};
