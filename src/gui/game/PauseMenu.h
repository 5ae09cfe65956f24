#pragma once

#include "core/ui/Widget.h"

/// The panel over a paused battle: resume, restart and retreat, and four of the profile's settings.
class PauseMenu : public Widget {
    PL_DECLARE_CLASS(PauseMenu, Widget);

public:
    struct Switch;

private:
    void onCreate() override;
    void interaction(const plInputBinding& binding, const plInputEvent& event) override;

    void highlight(const Switch& setting);
};
