#include "gui/warRoom/InfoStatBar.h"

#include "game/utils/NumberUtils.h"
#include "gui/StatBar.h"

PL_DEFINE_CLASS(InfoRow);
PL_DEFINE_CLASS(InfoStatBar);
PL_DEFINE_CLASS(RangeBarMinMax);

namespace {
constexpr double rowHeight = 40;
constexpr double statLabelWidth = 242;
constexpr double rangeLabelWidth = 202;
/// The figure is right-aligned in a box from the row's start, so it ends just over the start of the bar.
constexpr double figureWidth = 282;
constexpr Widget::Point barPlace{280, 8};
/// Where the range row's captions for its two ends begin, each in a box as wide as the bar.
constexpr double farCaptionX = 242;
constexpr double nearCaptionX = 338;
constexpr auto rowLettering = Lettering(28, ink::light);
} // namespace

void InfoRow::buildLabel(double width)
{
    label_ = &figure("", 0, width, false);
}

lmGpuTextNode& InfoRow::figure(std::string_view words, double x, double width, bool alignRight)
{
    return label(words, {x, 0, width, rowHeight}, alignRight ? rowLettering.right() : rowLettering.left())
        .setAlpha(0.9);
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
    buildLabel(statLabelWidth);
    value_ = &figure("", 0, figureWidth, true);
    bar_ = &bar("bar_squad_stats");
}

void RangeBarMinMax::changeNumber(int near, int far, int max)
{
    fill(*nearBar_, near, max);
    fill(*farBar_, far, max);
}

void RangeBarMinMax::onCreate()
{
    buildLabel(rangeLabelWidth);
    nearBar_ = &bar("bar_squad_stats");
    farBar_ = &bar("BarSquadRev");
    figure("far", farCaptionX, farBar_->width(), false);
    figure("near", nearCaptionX, farBar_->width(), true);
}
