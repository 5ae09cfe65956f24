#pragma once

#include "core/data/BeastData.h"
#include "core/ui/Widget.h"

/// The card that opens over the bestiary for one enemy. Unlike the battle's cards it is not modal, and it releases
/// itself when it has closed.
class BeastiaryInfoPop : public Widget {
    PL_DECLARE_CLASS(BeastiaryInfoPop, Widget);

public:
    /// Fills the card and opens it, on the side of the page away from the icon unless the entry names a place.
    void setup(std::string_view enemyId, int iconX, const BeastData& beast);
    /// Starts to close, from whatever size the card has reached.
    void onHide() override;

    const std::string& id() const { return id_; }

private:
    void onCreate() override;
    void interaction(const plInputBinding&, const plInputEvent&) override { onHide(); }
    PL_METHOD(void, onTweenEnd)();

    std::string id_;
    /// Only its art is scaled.
    Control card_;
    bool hiding_ = false;
    /// Whether the first of the two tweens that shrink the card has ended.
    bool cleanUp_ = false;
};
