#pragma once

#include "core/tutorial/Messages.h"
#include "core/tutorial/TutorialData.h"
#include "core/ui/Widget.h"

/// The pulsing pointer of one tutorial step. It leaves by itself when the step does.
class TutorialArrow : public Widget {
    PL_DECLARE_CLASS(TutorialArrow, Widget);

public:
    /// How far right (left when mirrored) and down of its middle the arrow's point lies, in design units.
    static constexpr double pointReach = 62;

    void setup(const TutorialStepData& step);

    /// Where the arrow points, in window pixels, when it has grown to its full size.
    platform::Point point() const;

private:
    void onCreate() override;
    PL_METHOD(void, onPreTutorialStepComplete)();
    PL_METHOD(void, onTutorialStepSkip)() { release(); }
    PL_METHOD(void, onPausePlay)() { transform_->setVisible(false); }
    PL_METHOD(void, onResumePlay)() { transform_->setVisible(true); }
    PL_METHOD(void, onTweenEnd)(const plTweenEnd& end);
    PL_METHOD(void, $funtime_onUpdate)();
    void scaleImage(double scale);

    /// The transform grows in and shrinks out; the image inside it pulses.
    lmGpuTransformNode* transform_ = nullptr;
    lmGpuSpriteNode* image_ = nullptr;
    bool flipped_ = false;
    double pulseMs_ = 0;
};
