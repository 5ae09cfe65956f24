#pragma once

#include "core/Messages.h"

/// Decides which screen follows which. Screens never make each other: one that is done shouts `FlowAlert` with a word,
/// and the flow swaps it for its successor behind the loading curtain.
class Flow : public plElement {
    PL_DECLARE_CLASS(Flow, plElement);

public:
    /// How far the map room has moved its panels on the width-fit layers to keep them on a wide screen.
    static inline plAppLocal<double> SCREEN_TOP_OFFSET_Y;
    static inline plAppLocal<double> SCREEN_BOTTOM_OFFSET_Y;

    /// Takes one of `screenId`. The present screen stays until the curtain is down.
    void showScreen(plName next);

    plElement* currentScreen() const { return screen_; }

private:
    void onCreate() override;
    PL_METHOD(void, onFlowAlert)(plObject& screen, plName word);
    PL_METHOD(void, onLoadScreenReady)();

    plHandle<plElement> screen_;
    /// Of the screen that shows, or that is about to.
    plName screenId_;
};
