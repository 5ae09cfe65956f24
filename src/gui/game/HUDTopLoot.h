#pragma once

#include "core/ui/Widget.h"
#include "game/Messages.h"

/// The counter in the top right corner, which runs up to the loot that a win would bring home.
class HUDTopLoot : public Widget {
    PL_DECLARE_CLASS(HUDTopLoot, Widget);

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    PL_METHOD(void, onUpdateLootAmount)(int loot);
    PL_METHOD(void, onSceneResize)();

    void setLoot(double loot);

    int loot_ = 0;
    lmGpuSceneNode* panel_ = nullptr;
    lmGpuSceneNode* cornice_ = nullptr;
    lmGpuSceneNode* contents_ = nullptr;
    lmGpuTextNode* figure_ = nullptr;
};
