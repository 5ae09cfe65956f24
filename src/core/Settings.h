#pragma once

#include "core/ConsoleGesture.h"
#include "core/Messages.h"
#include "platform/Signal.h"

#include <vector>

/// Everything that depends on the device: where saves go, touch or mouse, and what happens when the game goes to the
/// background and comes back.
class Settings : public plElement {
    PL_DECLARE_CLASS(Settings, plElement);

private:
    void onCreate() override;

    void startAnalytics();
    void chooseInput();
    void enterBackground();
    void leaveBackground();

    ConsoleGesture gesture_;
    std::vector<platform::Subscription> hooks_;
};
