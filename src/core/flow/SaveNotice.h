#pragma once

#include "core/ui/Widget.h"
#include "platform/Store.h"

#include <deque>
#include <optional>
#include <set>

/// Tells the player when the saves let them down: that progress cannot be kept, that a damaged save was put aside, or
/// that a save cannot be read. Each kind is told once, on the first screen to come up after it happened, and a save
/// that cannot be read again each time the player tries to open it. The game goes on under it, and a tap on it puts it
/// away.
class SaveNotice : public Widget {
    PL_DECLARE_CLASS(SaveNotice, Widget);

public:
    /// The curtain comes down over it. Out of sight it takes no taps either, and it comes back when the curtain rises.
    void cover();

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onLoadScreenDone)();
    PL_METHOD(void, onSceneResize)();
    PL_METHOD(void, onProfileUnreadable)(int slot);
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    void showNext();
    void place();

    std::set<platform::StoreTrouble> told_;
    std::deque<platform::StoreTrouble> waiting_;
    std::optional<platform::StoreTrouble> shown_;
    Control board_;
};
