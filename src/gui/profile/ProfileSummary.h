#pragma once

#include "core/profile/SaveData.h"
#include "core/ui/Widget.h"

#include <optional>

/// What is written on a save slot's row: its name, loot and medals, or that it is free, or its name and that its file
/// cannot be read now.
class ProfileSummary : public Widget {
    PL_DECLARE_CLASS(ProfileSummary, Widget);

public:
    /// Without data the slot is free. The row is centred on (0, y) of the panel.
    ProfileSummary& setup(int slot, const std::optional<SlotData>& data, lmGpuSceneNode& panel, double y);

private:
    void buildTotal(std::string_view icon, Point iconCentre, double amount, Rect box);

    lmGpuSceneNode* row_ = nullptr;
};
