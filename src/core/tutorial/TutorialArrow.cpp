/*
 * Grows the arrow in, pulses it and shrinks it out. Tweens scale the transform, while the
 * `funtime` update scales the image inside it, so the pulse and the mirroring leave the position
 * and the growth alone. The end of a tween moves it on: grown in, it starts to pulse; shrunk out,
 * it releases itself.
 */
#include "core/tutorial/TutorialArrow.h"

PL_DEFINE_CLASS(TutorialArrow);

namespace {

constexpr double growSeconds = 0.3;
/// The part of its size that the arrow loses in a pulse.
constexpr double pulseDepth = 0.25;
constexpr double pulseMsPerRadian = 300;

} // namespace

void TutorialArrow::onCreate()
{
    listen();
    transform_ = &scene().createGpuTransformNode("transform");
    image_ = &scene().createGpuSpriteNode("arrow").usingTextureFromLibraryAtlas("Popup", "tutorial_arrow");
    image_->smooth().center().attach(*transform_);
}

void TutorialArrow::setup(const TutorialStepData& step)
{
    const plXml arrow = step.arrow();
    transform_->attach(arrow.text("scale") == "h" ? layer::hs_gui_popup : layer::gui_popup);
    transform_->at(arrow.whole("x"), arrow.whole("y"));
    if (arrow.text("adjust") == "r")
        pin(transform_->setX(-transform_->x()), Side::right);
    tween().add(*transform_, "arrowIn").scale(0, 1, growSeconds);

    flipped_ = arrow.text("flip") == "horiz";
    scaleImage(1);
}

platform::Point TutorialArrow::point() const
{
    // Dividing by the present scale cancels it: at half size the offset of 62 becomes 124, which
    // the transform halves again. A scale of 0 cannot be divided by, so it counts as 1.
    const double scale = transform_->scaleX() == 0 ? 1 : 1 / transform_->scaleX();
    return transform_->content()->localToGlobal({(flipped_ ? -pointReach : pointReach) * scale, pointReach * scale});
}

void TutorialArrow::onPreTutorialStepComplete()
{
    $deactivate("funtime");
    // An arrow that is still growing would otherwise fight its own exit.
    tween().clear();
    tween().add(*transform_, "arrowOut").scale(transform_->scaleX(), 0, growSeconds);
}

void TutorialArrow::onTweenEnd(const plTweenEnd& end)
{
    if (end.name == "arrowIn")
        $activate("funtime");
    else if (end.prop == "scaleY")
        release();
}

void TutorialArrow::$funtime_onUpdate()
{
    pulseMs_ += std::trunc(time().deltaT());
    // The cosine swings between 1 and -1, so the size starts at 1, falls to 0.75 after about 942
    // ms and is back at 1 after about 1885 ms.
    scaleImage(1 - pulseDepth * (1 - std::cos(pulseMs_ / pulseMsPerRadian)) / 2);
}

void TutorialArrow::scaleImage(double scale)
{
    image_->setScaleX(flipped_ ? -scale : scale).setScaleY(scale);
}
