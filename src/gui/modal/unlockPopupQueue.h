#pragma once

#include "core/ui/Widget.h"
#include "gui/Messages.h"

#include <vector>

/// Collects what a victory has unlocked and, once shown, presents a card for each in turn. The cards' pictures are
/// loaded as items are added, and unloaded with the queue. While the cards are up, a veil sets the results sheet
/// back; the navigation bar, which still answers, stays clear of it.
class unlockPopupQueue : public Widget {
    PL_DECLARE_CLASS(unlockPopupQueue, Widget);

public:
    void add(const UnlockedItem& item);
    bool empty() const { return items_.empty(); }

private:
    void onCreate() override { listen(); }
    void onShow() override;
    void onRelease() override;
    PL_METHOD(void, onShowNextUnlockPop)();

    std::vector<UnlockedItem> items_;
    std::size_t next_ = 0;
    lmGpuSpriteNode* veil_ = nullptr;
};
