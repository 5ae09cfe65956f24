#pragma once

#include "core/flow/Screen.h"
#include "core/tutorial/Messages.h"

#include <string>
#include <vector>

/// A screen that hosts tutorials. Those of its queues start over whenever the curtain has risen on it, go on as their
/// steps finish, and end with it.
class TutorialScreen : public Screen {
    PL_CLASS(TutorialScreen, Screen);

public:
    /// The selected level's own queue, such as "play_0_1" for "play", and then the general one.
    static std::vector<std::string> queuesForLevel(std::string_view general);

protected:
    /// In the order in which they get to show a step.
    virtual std::vector<std::string> tutorialQueues() const = 0;
    bool hosts(std::string_view queue) const;

    /// Requests their pictures, so it comes before `loadGroup`.
    void loadTutorials();
    void attemptTutorials(bool restart);

    PL_METHOD(virtual void, onLoadScreenDone)() { attemptTutorials(true); }
    PL_METHOD(virtual void, onTutorialStepComplete)
    (std::string_view queue, std::string_view tutorialId, std::string_view step, bool skippedForever);
    void onRelease() override { shout(msg::UnloadTutorial); }
};
