/*
 * Shows a quantity as a frame of one sprite; `setup` has to come first, since it creates the
 * sprite and the tween.
 */
#include "gui/game/Gauge.h"

PL_DEFINE_CLASS(Gauge);

namespace {
constexpr double glideSeconds = 0.5;
}

Gauge& Gauge::setup(std::string_view atlas, std::string_view framePrefix)
{
    art_ = &looks(atlas, {{"gauge", framePrefix}});
    glide_ = &tween().add(*this, "glide");
    return *this;
}

void Gauge::jumpTo(double frame)
{
    // A glide still running would overwrite the frame set here.
    glide_->clear();
    setFrame(frame);
}

void Gauge::glideTo(double frame)
{
    glide_->prop(plProperty::of<&Self::frame, &Self::setFrame>("frame"), this->frame(), frame, glideSeconds);
}
