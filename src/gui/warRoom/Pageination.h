#pragma once

#include "gui/warRoom/WarRoomWidget.h"

#include <functional>

/// The arrows on either side of a picker's cards.
class Pageination : public WarRoomWidget {
    PL_DECLARE_CLASS(Pageination, WarRoomWidget);

public:
    using Callback = std::function<void()>;

    /// Either may be empty.
    void setupArrowCallbacks(Callback left, Callback right);
    void hideArrows();
    void showLeft() { left_.setVisible(true); }
    void showRight() { right_.setVisible(true); }

private:
    void onCreate() override;
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    Control left_;
    Control right_;
    Callback leftCallback_;
    Callback rightCallback_;
};
