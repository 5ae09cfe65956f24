#pragma once

#include "playloom/plApp.h"

/// The game's main class. Make one while a host exists, and `start` it.
class tz_android final : public plApp {
    void onSetup() override;
    void onCreate() override;
};
