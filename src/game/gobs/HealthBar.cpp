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
    bar_->addAnimationUsingTexturesFromLibraryAtlas("BasicEnemyHealthBar", "healthBar");
    bar_->setScaleX(healthBarXScale).gotoAndStop("healthBar", fullFrame);
}

void HealthBar::follow()
{
    if (bar_)
        bar_->at(element().x + healthBarXOffset * healthBarXScale, element().y + healthBarYOffset);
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
}

void HealthBar::onHealthUpdated(double health, double maxHealth)
{
    if (bar_)
        bar_->gotoAndStop("healthBar", maxHealth > 0 ? std::floor(fullFrame * health / maxHealth) : 0);
}
