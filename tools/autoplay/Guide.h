#pragma once

#include "autoplay/Hand.h"
#include "core/tutorial/Messages.h"
#include "playloom/plElement.h"

namespace autoplay {

/// Knows which tutorial step the game shows, and reads its way through whatever stands in front.
class Guide : public plElement {
    PL_DECLARE_CLASS(Guide, plElement);

public:
    /// The name of the step that shows, or an empty text.
    const std::string& step() const { return step_; }
    /// The name of the step that showed last, whether or not it still does.
    const std::string& lastStep() const { return lastStep_; }

    /// Turns a story's page or confirms a card, and answers whether there was any.
    static bool readOn(Hand& hand);

    /// Reads on until the screen is there and has only its own controls to offer. Throws when it does not come.
    static void arriveAt(plName screenName, Hand& hand);

private:
    void onCreate() override { listen(); }
    PL_METHOD(void, onTutorialStepTrigger)(std::string_view, std::string_view, std::string_view step)
    {
        lastStep_ = step_ = step;
    }
    PL_METHOD(void, onPreTutorialStepComplete)() { step_.clear(); }
    PL_METHOD(void, onTutorialStepSkip)() { step_.clear(); }
    PL_METHOD(void, onUnloadTutorial)() { step_.clear(); }

    std::string step_;
    std::string lastStep_;
};

} // namespace autoplay
