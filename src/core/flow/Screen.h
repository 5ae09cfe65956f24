#pragma once

#include "core/ui/Widget.h"

/// One screen of the flow. It is created under the curtain, listens from then on, and is released when it is hidden.
/// Most begin with `loadGroup`, make their pieces in `build`, and then shout `ScreenLoaded` to raise the curtain.
class Screen : public Widget {
    PL_DECLARE_CLASS(Screen, Widget);

protected:
    enum class Unload { onRelease, never };

    /// Loads a texture group and calls `build` when it, and whatever else was requested before, has arrived.
    void loadGroup(plName group, Unload unload = Unload::onRelease);
    virtual void build() {}

    /// Asks the flow for the screen that follows this one on the word.
    void alert(plName word) { shout(msg::FlowAlert, *this, word); }

    PL_METHOD(virtual void, onTextureCreationComplete)(plName report);

private:
    void onPreCreate() final { listen(); }
    void onHide() final { release(); }
    void _release() final;
    PL_METHOD(void, onTextureGroupLoaded)(plName group);

    plName group_;
    Unload unload_ = Unload::never;
};
