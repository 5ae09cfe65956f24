#include "gui/game/HUDCommandCoin.h"

#include "game/player/Player.h"
#include "gui/game/LimitedHUDFX.h"

PL_DEFINE_CLASS(HUDCommandCoin);

namespace {

constexpr auto figureBox = Widget::boxAround(HUDCommandCoin::centre, {200, 100});
constexpr Widget::Point flashCorner{1144, 1102};
constexpr auto figureLettering = Lettering(65).bold();

/// Just short of the ring's 90 frames, so that a whole point shows the last.
constexpr double framesPerPoint = 89.9;

} // namespace

void HUDCommandCoin::onCreate()
{
    listen();
    figure_ = &text("0", figureBox, figureLettering).attach(layer::gui);
    ring_ = &create<Gauge>().setup("ui02", "command_coin_xp");
    ring_->art().center().setScaleY(-1).at(centre.x, centre.y).attach(layer::gui_front);
    setAlpha(0);
}

void HUDCommandCoin::onUpdateCommandPoints()
{
    figure_->setText(std::to_string(Player::current()->commandPoints()));
}

void HUDCommandCoin::onUpdateXP(double fractionOfNextPoint)
{
    const int frame = pl::toWhole(std::min(1.0, fractionOfNextPoint) * framesPerPoint);
    // After a point is gained the ring starts again, rather than running backward.
    if (frame < ring_->frame())
        ring_->jumpTo(frame);
    else
        ring_->glideTo(frame);
}

void HUDCommandCoin::setAlpha(double alpha)
{
    figure_->setAlpha(alpha);
    ring_->art().setAlpha(alpha);
}

void HUDCommandCoin::flash(std::string_view atlas, std::string_view framePrefix)
{
    create<LimitedHUDFX>().setup(flashCorner, atlas, framePrefix, layer::gui_front);
}
