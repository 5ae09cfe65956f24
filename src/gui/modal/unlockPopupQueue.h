#pragma once

#include "gui/Messages.h"

#include <vector>

/// Collects what a victory has unlocked and, once shown, presents a card for each in turn. The cards' pictures are
/// loaded as items are added, and unloaded with the queue.
class unlockPopupQueue : public plElement {
    PL_DECLARE_CLASS(unlockPopupQueue, plElement);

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
};
