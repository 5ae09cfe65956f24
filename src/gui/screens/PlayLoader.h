#pragma once

#include "core/flow/Screen.h"
#include "gui/Messages.h"

/// Loads a battle's art and has the profile set the battle up. It never raises the curtain, and leaves the art loaded.
class PlayLoader : public Screen {
    PL_DECLARE_CLASS(PlayLoader, Screen);

private:
    void onCreate() override;
    void onTextureCreationComplete(plName report) override;
    PL_METHOD(void, onGameAssetsLoaded)() { alert("loaded"); }
};
