#pragma once

#include "playloom/plElement.h"

class lmGpuAnimatedSpriteNode;

/// The building that was taken in the level before, flying the player's flag.
class WarRoomVictoryFlag : public plElement {
    PL_DECLARE_CLASS(WarRoomVictoryFlag, plElement);

private:
    void onCreate() override;
    PL_METHOD(void, onSceneResize)() { place(); }

    /// Where the window leaves room for it between the panes' tabs and the drake, as on a 16:10 window and wider ones;
    /// on narrower ones it stands between the two, further off and smaller, so that neither hides it.
    void place();

    lmGpuAnimatedSpriteNode* flag_ = nullptr;
    lmGpuAnimatedSpriteNode* building_ = nullptr;
};
