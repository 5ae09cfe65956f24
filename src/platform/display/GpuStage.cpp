/*
 * Hands the ready callback to the event loop for later.
 */
#include "platform/display/GpuStage.h"

#include "platform/EventLoop.h"

namespace platform {

Subscription GpuStage::prepare(std::function<void()> onReady)
{
    return later(std::move(onReady));
}

} // namespace platform
