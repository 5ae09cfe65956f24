/*
 * Builds the health panel on the navigation root and, for battles, feeds it from two messages. One
 * moves the bar by percentage and the other sets the figures, so bar and figures change
 * independently.
 */
#include "gui/game/HealthPanel.h"

#include "gui/Navigation.h"

#include <algorithm>

PL_DEFINE_CLASS(HealthPanel);
PL_DEFINE_CLASS(HUDHealthBar);

namespace {

// From the screen's bottom right corner.
constexpr Widget::Point titleCorner{-404, -328};
constexpr Widget::Point barCorner{-408, -288};
constexpr Widget::Point tileCorner{-126, -328};
constexpr Widget::Rect healthBox{-138, -322, 140, 50};
constexpr Widget::Rect maxHealthBox{-138, -282, 140, 50};

constexpr auto figureLettering = Lettering(28).top();
constexpr platform::Color battleInk = 0x3C322A;

} // namespace

// Must run before `bar` or `showFigures`, which use the pointers set here without a check.
void HealthPanel::buildPanel(platform::Color figureInk)
{
    listen();
    lmGpuSceneNode& root = Navigation::of(*this).root();
    auto& panel = picture("HUDTop", "pannel_health").attach(root);
    // The root's origin is the bottom right corner, so the panel moves back by its own size.
    panel.at(-panel.width(), -panel.height());

    bar_ = &create<Gauge>().setup("ui01", "playerHealthBar");
    bar_->art().at(barCorner.x, barCorner.y).attach(root);
    picture("ui01", "Health_text").at(titleCorner.x, titleCorner.y).attach(root);
    picture("ui01", "HP_Number_tile").at(tileCorner.x, tileCorner.y).attach(root);
    health_ = &text("0000", healthBox, figureLettering.in(figureInk)).attach(root);
    maxHealth_ = &text("0000", maxHealthBox, figureLettering.in(figureInk)).attach(root);
}

void HealthPanel::showFigures(int health, int maxHealth)
{
    health_->setText(std::to_string(health));
    maxHealth_->setText(std::to_string(maxHealth));
}

void HUDHealthBar::onCreate()
{
    buildPanel(battleInk);
}

void HUDHealthBar::onUpdateHealth(double percent)
{
    // The bar stays within its range: 130 is shown as 100, and -5 as 0. The figures below are not
    // limited like this.
    bar().glideTo(std::clamp<double>(pl::toWhole(percent), 0, fullPercent));
}

void HUDHealthBar::onUpdateHealthWithValues(double health, double maxHealth)
{
    showFigures(pl::toWhole(health), pl::toWhole(maxHealth));
}
