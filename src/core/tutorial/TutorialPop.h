#pragma once

#include "core/tutorial/Messages.h"
#include "core/tutorial/TutorialData.h"
#include "core/ui/Widget.h"

/// The card of one tutorial step. A dialog's buttons finish the step; any other card waits for the game to. It leaves
/// by itself when the step finishes, and says `StepEnd` when it has gone.
class TutorialPop : public Widget {
    PL_DECLARE_CLASS(TutorialPop, Widget);

public:
    void setup(const TutorialData& tutorial, const TutorialStepData& step);

private:
    struct Layout;

    static Layout layoutOf(const TutorialPopData& pop);
    void setupPop(const TutorialData& tutorial, const TutorialStepData& step);
    void buildButtons(const Layout& layout, bool offerSkip);

    void interaction(const plInputBinding& binding, const plInputEvent& event) override;
    PL_METHOD(void, onPreTutorialStepComplete)();
    PL_METHOD(void, onTutorialStepSkip)() { leave(); }
    /// A card that cannot be dismissed makes way for whatever has paused the battle.
    PL_METHOD(void, onPausePlay)() { card_.setVisible(isDialog_); }
    PL_METHOD(void, onResumePlay)() { card_.setVisible(true); }
    PL_METHOD(void, onTweenEnd)(const plTweenEnd& end);
    void fadeOut();
    void leave();

    bool isDialog_ = false;
    Control card_;
    Control buttons_;
    plHandle<lmGpuSpriteNode> tick_;
};
