/*
 * Keeps the logo node between creation and the delayed fade, whose end alerts "next", and unloads
 * its texture on release.
 */
#pragma once

#include "core/flow/Screen.h"

/// Shows the maker's logo for a moment.
class Splash : public Screen {
    PL_DECLARE_CLASS(Splash, Screen);

private:
    void onCreate() override;
    void onRelease() override { lmGpuTextureLibrary::unloadTexture("KelvornLogo"); }
    PL_METHOD(void, onTweenEnd)() { alert("next"); }

    void delayScreenSwap();

    lmGpuSpriteNode* logo_ = nullptr;
};
