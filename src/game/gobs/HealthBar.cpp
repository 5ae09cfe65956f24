/*
 * Shows an element's health as one frame of an animated sprite. `setup` makes the sprite; until
 * then, `follow` and `onHealthUpdated` have no effect.
 */
#include "game/gobs/HealthBar.h"

#include "core/Scene.h"
#include "game/level/LevelElement.h"

PL_DEFINE_CLASS(HealthBar);

namespace {
constexpr double fullFrame = 100;
}

void HealthBar::setup()
{
    bar_ = &scene().createGpuAnimatedSpriteNode("healthBar").attach(layer::healthBars);
    // Forgets the last place, so that a new bar is positioned even if the element has not moved.
    followed_.reset();
    bar_->addAnimationUsingTexturesFromLibraryAtlas("BasicEnemyHealthBar", "healthBar");
    bar_->setScaleX(healthBarXScale).gotoAndStop("healthBar", fullFrame);
}

void HealthBar::follow()
{
    const Point target{element().x + healthBarXOffset * healthBarXScale, element().y() + healthBarYOffset};
    if (!bar_ || (followed_ && followed_->x == target.x && followed_->y == target.y))
        return;
    bar_->at(target.x, target.y);
    followed_ = target;
}

void HealthBar::onCreate()
{
    element().fastHealthBar = this;
}

void HealthBar::onRecycle()
{
    element().fastHealthBar = nullptr;
    static_cast<HealthBarLayout&>(*this) = {};
    bar_ = nullptr;
    followed_.reset();
}

void HealthBar::onHealthUpdated(double health, double maxHealth)
{
    // The frame is the percentage rounded down: 45 of 60 shows frame 75. Without a maximum it is
    // frame 0, which avoids dividing by zero.
    if (bar_)
        bar_->gotoAndStop("healthBar", maxHealth > 0 ? std::floor(fullFrame * health / maxHealth) : 0);
}
