#pragma once

#include "core/ui/Widget.h"

/// An animation that plays once over the HUD and releases itself. It is out of sight while the battle is paused.
class LimitedHUDFX : public Widget {
    PL_DECLARE_CLASS(LimitedHUDFX, Widget);

public:
    void setup(Point corner, std::string_view atlas, std::string_view framePrefix, plName layerName);

private:
    PL_METHOD(void, onPausePlay)() { effect_->detach().pause(); }
    PL_METHOD(void, onResumePlay)() { effect_->attach(layer_).resume(); }
    PL_METHOD(void, onAnimationEnd)() { release(); }

    lmGpuAnimatedSpriteNode* effect_ = nullptr;
    plName layer_;
};
