#pragma once

#include "core/ui/Widget.h"

/// The invisible area over the battlefield, which turns a tap into `PlayerInteractionTap`.
class HUDInteractionArea : public Widget {
    PL_DECLARE_CLASS(HUDInteractionArea, Widget);

private:
    void onCreate() override;
    /// Any finger may shoot, but not one that has slid in from a button.
    PL_METHOD(void, onTap)(plTouchable& binding, const plInputEvent& event) { interaction(binding, event); }
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
};
