/*
 * Queues warnings and shows the first: it fades in, holds for two seconds and fades out. The end
 * of each fade drives the next step, and a text leaves the queue only once it has faded out.
 */
#include "gui/game/HUDAlertText.h"

#include <algorithm>

PL_DEFINE_CLASS(HUDAlertText);

namespace {

constexpr Widget::Point lineCentre{960, 1158};
constexpr auto wordsBox = Widget::boxAround({0, 0}, {400, 50});
/// Pale words need a dark ground over the sand.
constexpr double plateY = 6;
constexpr auto wordsLettering = Lettering(30, ink::light).italic().bottom();

constexpr double wordsAlpha = 0.75;
constexpr double shownAlpha = 0.75;
constexpr double fadeSeconds = 0.5;
constexpr double holdMs = 2000;

} // namespace

void HUDAlertText::onCreate()
{
    listen();
    line_ = &scene().createGpuTransformNode({}).at(lineCentre.x, lineCentre.y).setAlpha(0);
    picture("ui01", "alert_plate").center().setY(plateY).attach(*line_);
    words_ = &text("", wordsBox, wordsLettering).setAlpha(wordsAlpha).attach(*line_);
    fade_ = &tween().add(*line_, "fade");
}

void HUDAlertText::onAlertPlayer(std::string_view words)
{
    if (std::ranges::find(alerts_, words) == alerts_.end())
        alerts_.emplace_back(words);
    // True for a text that met an empty queue, and for a repeat of the one on the line, which is
    // shown afresh. A repeat of a waiting text changes nothing.
    if (words == alerts_.front())
        showFirstAlert();
}

void HUDAlertText::onPausePlay()
{
    fade_->pause();
    action().pause();
}

void HUDAlertText::onResumePlay()
{
    fade_->resume();
    action().resume();
}

void HUDAlertText::onTweenEnd(const plTweenEnd& end)
{
    // A target above 0 means that the fade in has ended.
    if (end.tween.to > 0) {
        action().delayMS(holdMs, &Self::finishAlert);
        return;
    }
    alerts_.pop_front();
    if (!alerts_.empty())
        showFirstAlert();
}

void HUDAlertText::showFirstAlert()
{
    // An earlier hold would otherwise cut the repeated warning short.
    action().cancel(&Self::finishAlert);
    words_->setText(alerts_.front());
    fadeTo(shownAlpha);
}

void HUDAlertText::fadeTo(double alpha)
{
    // Starting from the present alpha lets a half-finished fade turn round without a jump.
    fade_->alpha(line_->alpha(), alpha, fadeSeconds);
}
