#pragma once

#include "core/flow/Screen.h"

/// Loads, behind the curtain, what the whole run needs: the texture list, the data files, the sounds and the first
/// landscape. It never raises the curtain.
class AppLoad : public Screen {
    PL_DECLARE_CLASS(AppLoad, Screen);

private:
    void onCreate() override;
    void onTextureCreationComplete(plName report) override;
    PL_METHOD(void, onLoadComplete)();
    PL_METHOD(void, onBackgroundSetup)() { alert("loaded"); }
};
