#pragma once

#include "platform/Signal.h"
#include "playloom/plElement.h"

struct plCommandCall;

namespace msg {
PL_MESSAGE(OpenConsole, void());
PL_MESSAGE(CloseConsole, void());
PL_MESSAGE(ToggleConsole, void());
} // namespace msg

/// Puts the log's view in front of everything, feeds it the keyboard and the wheel, and switches the debug overlays.
class plConsole : public plElement, public ISingleton {
    PL_DECLARE_CLASS(plConsole, plElement);

private:
    void onCreate() override;
    void onRelease() override { stageHooks_.clear(); }
    PL_METHOD(void, onOpenConsole)();
    PL_METHOD(void, onCloseConsole)();
    PL_METHOD(void, onToggleConsole)();

    std::string debug(const plCommandCall& call);

    template <class Overlay>
    std::string toggleOverlay();

    std::vector<platform::Subscription> stageHooks_;
};
