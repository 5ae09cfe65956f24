#pragma once

#include "core/ui/Widget.h"

/// The tab beside a used save slot. A press turns it into a pair of buttons, one of which erases the slot.
class ProfileDelete : public Widget {
    PL_DECLARE_CLASS(ProfileDelete, Widget);

public:
    /// `panel` has its origin at the centre of the panel of slots, and is drawn behind it.
    ProfileDelete& setup(int row, const Control& panel);

private:
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    Control buildTab(std::string_view frame, const Control& panel);
    void buildButton(plName name, double x, const Control& tab);
    void askToConfirm(bool asking);

    int profileIndex_ = 0;
    Control deleteTab_;
    Control confirmTab_;
};
