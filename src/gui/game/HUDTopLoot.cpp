#include "gui/game/HUDTopLoot.h"

#include "game/utils/NumberUtils.h"

#include <algorithm>

PL_DEFINE_CLASS(HUDTopLoot);

namespace {

// From the screen's top right corner.
constexpr double panelTop = -112;
constexpr Widget::Point iconCorner{-442, 6};
constexpr Widget::Rect figureBox{-343, 12, 340, 80};

constexpr auto figureLettering = Lettering(60, ink::light).left().top();
constexpr double figureAlpha = 0.9;
constexpr double countSeconds = 1;

} // namespace

void HUDTopLoot::onCreate()
{
    listen();
    panel_ = &picture("HUDTop", "pannel_loot").setScaleX(-1).setY(panelTop);
    cornice_ = &rail(Edge::top, -panel_->width(), panel_->width(), panelTop, panelTop);
    contents_ = &scene().createGpuTransformNode({});
    picture("symbols", "currency_loot").at(iconCorner.x, iconCorner.y).attach(*contents_);
    figure_ = &text("0", figureBox, figureLettering).setAlpha(figureAlpha).attach(*contents_);
    pin(*panel_, Side::right);
    pin(*cornice_, Side::right);
    pin(*contents_, Side::right);
    tween().add(*this, "count");
    onSceneResize();
}

void HUDTopLoot::onSceneResize()
{
    // A window narrower than 4:3 shows the panel's upper part too, above the design space; the coin and the figure
    // rise by half of what it shows, so that they stay in the middle of the panel.
    const double shownAbove = std::clamp(-Scene::windowArea(layer::gui).y, 0.0, -panelTop);
    contents_->setY(-shownAbove / 2);
}

void HUDTopLoot::onShow()
{
    panel_->attach(layer::gui);
    cornice_->attach(layer::gui);
    contents_->attach(layer::gui_top);
}

void HUDTopLoot::onHide()
{
    panel_->detach();
    cornice_->detach();
    contents_->detach();
}

void HUDTopLoot::onUpdateLootAmount(int loot)
{
    constexpr auto shownLoot = plProperty::of<&Self::loot_, &Self::setLoot>("loot");
    tween().get("count")->prop(shownLoot, loot_, loot, countSeconds, ease::strongOut);
}

void HUDTopLoot::setLoot(double loot)
{
    loot_ = pl::toWhole(loot);
    figure_->setText(NumberUtils::formatNumber(loot_));
}
