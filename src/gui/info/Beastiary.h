#pragma once

#include "core/ui/Widget.h"
#include "gui/info/Messages.h"

class BeastiaryInfoPop;
class PageTurner;

/// Every enemy of the game as pages of icons, each of which opens the enemy's card.
class Beastiary : public Widget {
    PL_DECLARE_CLASS(Beastiary, Widget);

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    PL_METHOD(void, onSelectBeast)(std::string_view enemyID, int iconX, const BeastData& beast);

    void changePage();
    void clearPage();

    PageTurner* page_ = nullptr;
    lmGpuSceneNode* panel_ = nullptr;
    /// The open card. One that it has replaced may still be shrinking beside it.
    plHandle<BeastiaryInfoPop> beastiaryInfoPop_;
};
