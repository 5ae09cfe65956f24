#pragma once

#include "core/ui/Widget.h"
#include "platform/Store.h"

#include <deque>
#include <optional>
#include <set>

/// Tells the player when the saves let them down: that progress cannot be kept, that a damaged save was put aside or
/// left where it is, that a save cannot be read, or that one in the way of a new profile cannot be moved aside. Each
/// kind is told once, on the first screen to come up after it happened, and the last two again each time the player
/// tries to open that slot. The game goes on under it, and a tap on it puts it away.
class SaveNotice : public Widget {
    PL_DECLARE_CLASS(SaveNotice, Widget);

public:
    /// The curtain comes down over it. Out of sight it takes no taps either, and it comes back when the curtain rises.
    void cover();

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onLoadScreenDone)();
    PL_METHOD(void, onSceneResize)();
    PL_METHOD(void, onProfileUnreadable)(int) { tellNow(platform::StoreTrouble::cannotRead); }
    PL_METHOD(void, onProfileNotStarted)(int) { tellNow(platform::StoreTrouble::notMoved); }
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    /// Told again each time the player runs into it, unless it is on the screen or waiting already.
    void tellNow(platform::StoreTrouble trouble);
    void showNext();
    void place();

    std::set<platform::StoreTrouble> told_;
    std::deque<platform::StoreTrouble> waiting_;
    std::optional<platform::StoreTrouble> shown_;
    Control board_;
};
