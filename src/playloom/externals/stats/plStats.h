#pragma once

#include "playloom/debug/Overlays.h"

/// A panel of the frame rate and the memory in use, at the top left, on the GPU display list once that runs.
class plStats final : public plOverlay, public ISingleton {
    PL_DECLARE_CLASS(plStats, plOverlay);

public:
    static plObject* instance() { return liveInstanceOf(Class); }

private:
    void onCreate() override;
    void onPreRelease() override;
    void countFrame();

    platform::Subscription frames_;
    double countedSinceMs_ = 0;
    int framesCounted_ = 0;
};
