/*
 * Shows a text bubble near the mouse, on a sprite node in a layer for tips. onCreate makes the
 * node and registers it with the tween tool, setup fills and places it while it is transparent,
 * and a delayed showTip fades it in. moveTip works from the mouse and the node's current size.
 */
#include "playloom/tools/helpers/plTip.h"

#include "lumaform/plSceneT.h"
#include "playloom/tools/helpers/plBubble.h"
#include "playloom/tools/plTweenT.h"

PL_DEFINE_CLASS(plTip);

using enum plTipSettings::Direction;

namespace {

constexpr plName layerName = "tips";
constexpr double layerWeight = 10000;
constexpr double fontSize = 16;
constexpr double delayMs = 250;
constexpr double fadeSeconds = 1;

} // namespace

void plTip::onCreate()
{
    scene().createLayerNode(layerName, layerWeight);
    node_ = &scene().createSpriteNode("tip");
    tween().add(*node_, "tip");
}

void plTip::setup(std::string text, plTipSettings settings, bool arrow, double distance)
{
    settings_ = settings;
    distance_ = distance;

    auto bubble = std::make_unique<plBubble>(std::move(text), fontSize);
    // A bubble that lies above the mouse has its pointer on the lower edge, and one below it on
    // the upper edge.
    if (arrow && settings.direction == up)
        bubble->addPointerBelow(settings.arrow);
    if (arrow && settings.direction == down)
        bubble->addPointerAbove(settings.arrow);
    node_->setContent(std::move(bubble));
    node_->attach(layerName).setAlpha(0);

    // Needs the content to be set, because it reads the node's width and height.
    moveTip();
    if (settings.direction == down)
        node_->setY(node_->y() + node_->height());
    action().delayMS(delayMs, &Self::showTip);
}

void plTip::showTip()
{
    tween().get("tip")->alpha(0, 1, fadeSeconds, ease::strongOut);
}

void plTip::moveTip()
{
    const platform::Stage& stage = scene().stage();
    const auto [x, y] = scene().layer(layerName)->content()->globalToLocal({stage.mouseX(), stage.mouseY()});
    const double width = node_->width();
    const double height = node_->height();
    switch (settings_.direction) {
    case up:
        // With arrow 0.5, distance 30, a node of 110 by 20 and the mouse at (200, 100), this gives
        // (145, 50).
        node_->at(x - settings_.arrow * width, y - height - distance_);
        break;
    case down:
        node_->at(x - settings_.arrow * width, y + distance_);
        break;
    case left:
        node_->at(x - width - distance_, y - height / 2);
        break;
    case right:
        node_->at(x + distance_, y - height / 2);
        break;
    }
}
