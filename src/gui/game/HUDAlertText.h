#pragma once

#include "core/ui/Widget.h"
#include "gui/game/HUDMessages.h"

#include <deque>

/// The line above the footer on which short warnings fade in and out, one at a time.
class HUDAlertText : public Widget {
    PL_DECLARE_CLASS(HUDAlertText, Widget);

private:
    void onCreate() override;
    void onShow() override { line_->attach(layer::gui); }
    void onHide() override { line_->detach(); }
    PL_METHOD(void, onAlertPlayer)(std::string_view words);
    PL_METHOD(void, onPausePlay)();
    PL_METHOD(void, onResumePlay)();
    PL_METHOD(void, onTweenEnd)(const plTweenEnd& end);

    void showFirstAlert();
    void finishAlert() { fadeTo(0); }
    void fadeTo(double alpha);

    /// Each text once. The first is on the line.
    std::deque<std::string> alerts_;
    lmGpuSceneNode* line_ = nullptr;
    lmGpuTextNode* words_ = nullptr;
    plTweenable* fade_ = nullptr;
};
