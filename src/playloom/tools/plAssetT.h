#pragma once

#include "platform/Signal.h"
#include "playloom/plTool.h"

#include <deque>
#include <string_view>

namespace msg {
PL_CALLBACK(onAssetsLoaded, void());
}

/// Loads shared libraries from the program's own folder, whose classes enter the factory and stay for good. The
/// element gets one `onAssetsLoaded` when all the loads under way have arrived, and none any more once one has failed.
class plAssetT : public plTool {
    PL_DECLARE_CLASS(plAssetT, plTool);

public:
    platform::Subscription& load(std::string_view url);

private:
    void countArrival();
    void onRelease() override { loaders_.clear(); }

    std::deque<platform::Subscription> loaders_;
    int started_ = 0;
    int loaded_ = 0;
};
