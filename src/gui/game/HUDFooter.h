#pragma once

#include "core/ui/Widget.h"
#include "game/Messages.h"

/// The strip along the bottom of a battle: a button for each squad, the unit slots of the selected one, and the
/// command coin.
class HUDFooter : public Widget {
    PL_DECLARE_CLASS(HUDFooter, Widget);

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    PL_METHOD(void, onSquadSetup)(Squad& squad);

    lmGpuSceneNode* panel_ = nullptr;
    lmGpuSceneNode* sill_ = nullptr;
    int socketsSetUp_ = 0;
};
