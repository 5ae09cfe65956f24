#pragma once

#include "platform/display/Container.h"

namespace platform {

/// The top of the GPU display list: a stage of any size, stretched over a viewport of the window.
/// Both start as large as the window and keep their size until they are given another.
class GpuStage final : public Container {
public:
    GpuStage(double width, double height) : viewport{0, 0, width, height}, stageWidth(width), stageHeight(height) {}

    Rect viewport;
    double stageWidth;
    double stageHeight;

    /// Pixels to a stage unit.
    double contentScaleFactor() const { return viewport.width / stageWidth; }

    /// From stage units to pixels of the window.
    Matrix projection() const
    {
        return {.a = contentScaleFactor(), .d = viewport.height / stageHeight, .tx = viewport.x, .ty = viewport.y};
    }

    /// Prepares the GPU and calls `onReady` as a later event, the time to add a root container.
    Subscription prepare(std::function<void()> onReady);
};

} // namespace platform
