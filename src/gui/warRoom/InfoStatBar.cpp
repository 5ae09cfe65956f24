#include "gui/warRoom/InfoStatBar.h"

#include "game/utils/NumberUtils.h"
#include "gui/StatBar.h"

PL_DEFINE_CLASS(InfoRow);
PL_DEFINE_CLASS(InfoStatBar);
PL_DEFINE_CLASS(RangeBarMinMax);

namespace {
// Large enough to read on the smallest window: figures stand about 11 pixels tall at 800 x 600.
constexpr double rowHeight = 40;
constexpr double labelWidth = 252;
/// Where the figures end, right-aligned, and the bar begins.
constexpr double figureEnd = 318;
constexpr Widget::Point barPlace{326, 8};
constexpr double barGap = 6;
constexpr auto labelLettering = Lettering(34, ink::light);
constexpr auto figureLettering = Lettering(40, ink::light).bold();
} // namespace

void InfoRow::buildLabel()
{
    label_ = &words("", {0, 0, labelWidth, rowHeight}, labelLettering.left());
}

lmGpuTextNode& InfoRow::words(std::string_view words, Rect box, const Lettering& lettering)
{
    return label(words, box, lettering).setAlpha(0.9);
}

lmGpuAnimatedSpriteNode& InfoRow::bar(std::string_view frames)
{
    return looks(piecesAtlas, {{"bar", frames}}).at(barPlace.x, barPlace.y).attach(*root().art);
}

void InfoRow::fill(lmGpuAnimatedSpriteNode& bar, double value, double max)
{
    bar.gotoAndStop("bar", statBarFrame(value, max));
}

void InfoStatBar::changeNumber(double value, double max, std::string_view suffix)
{
    value_->setText(NumberUtils::formatNumber(pl::roundHalfUp(value * 100) / 100).append(suffix));
    fill(*bar_, value, max);
}

void InfoStatBar::place(double x, double y, double shift)
{
    root().at(x, y);
    value_->setX(value_->x() + shift);
    bar_->setX(bar_->x() + shift);
}

void InfoStatBar::onCreate()
{
    buildLabel();
    value_ = &words("", {0, 0, figureEnd, rowHeight}, figureLettering.right());
    bar_ = &bar("bar_squad_stats");
}

void RangeBarMinMax::changeNumber(int near, int far, int max)
{
    fill(*nearBar_, near, max);
    fill(*farBar_, far, max);
}

void RangeBarMinMax::onCreate()
{
    buildLabel();
    nearBar_ = &bar("bar_squad_stats");
    farBar_ = &bar("BarSquadRev");
    // The ends of the bar, on either side of it.
    const double barEnd = barPlace.x + farBar_->width();
    words("far", {0, 0, figureEnd, rowHeight}, labelLettering.right());
    words("near", {barEnd + barGap, 0, labelWidth, rowHeight}, labelLettering.left());
}
