#pragma once

#include "core/ui/Widget.h"

/// A bar or a ring that shows a quantity by standing on one frame of an animation.
class Gauge : public Widget {
    PL_DECLARE_CLASS(Gauge, Widget);

public:
    Gauge& setup(std::string_view atlas, std::string_view framePrefix);

    /// For the owner to place and attach.
    lmGpuSceneNode& art() const { return *art_; }
    int frame() const { return art_->currentFrame(); }
    void jumpTo(double frame);
    void glideTo(double frame);

private:
    void setFrame(double frame) { art_->gotoAndStop("gauge", std::trunc(frame)); }

    lmGpuAnimatedSpriteNode* art_ = nullptr;
    plTweenable* glide_ = nullptr;
};
