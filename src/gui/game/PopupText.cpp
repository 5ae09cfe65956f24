#include "gui/game/PopupText.h"

#include "core/Scene.h"
#include "playloom/tools/helpers/plBubble.h"
#include "playloom/tools/plTweenT.h"

PL_DEFINE_CLASS(PopupText);

namespace {
constexpr double fontSize = 24;
constexpr double fadeSeconds = 1;
constexpr double staySeconds = 2;
} // namespace

void PopupText::setup(std::string text, double x, double y, bool pointer, double distance)
{
    auto shape = std::make_unique<plBubble>(std::move(text), fontSize);
    if (pointer)
        shape->addPointerBelow();
    bubble_->usingClip(std::move(shape)).setAlpha(0).attach(layer::gui_pop);
    bubble_->at(x - bubble_->width() / 2, y - bubble_->height() - distance);
}

void PopupText::showPop()
{
    tween().get("fade")->alpha(0, 1, fadeSeconds, ease::strongOut);
    action().delayS(staySeconds, &Self::fadeOut);
}

void PopupText::onCreate()
{
    bubble_ = &scene().createSpriteNode("bubble");
    tween().add(*bubble_, "fade");
}

void PopupText::fadeOut()
{
    action().clear();
    tween().get("fade")->alpha(1, 0, fadeSeconds, ease::strongOut);
    action().delayS(fadeSeconds, &Self::release);
}
