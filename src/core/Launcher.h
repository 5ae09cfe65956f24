#pragma once

#include "playloom/plElement.h"

/// Starts the services that last for the whole run, and is gone.
class Launcher : public plElement {
    PL_DECLARE_CLASS(Launcher, plElement);

private:
    void onCreate() override;
};
