#pragma once

#include "core/flow/Screen.h"
#include "core/tutorial/Messages.h"

#include <string>
#include <vector>

/// A screen that hosts tutorial queues. Their unfinished tutorials start over when the curtain has risen, and are
/// taken down with the screen.
class TutorialScreen : public Screen {
    PL_DECLARE_CLASS(TutorialScreen, Screen);

public:
    /// In the order in which they get their turn.
    using Queues = std::vector<std::string>;

    /// The current level's own queue and then the common one: "play_0_1" and "play" for "play".
    static Queues queuesOfCurrentLevel(std::string_view common);
    /// Requests their pictures. It must come before the request for a report.
    static void loadTutorials(const Queues& queues);

protected:
    explicit TutorialScreen(Queues queues) : queues_(std::move(queues)) {}

    void loadTutorials() const { loadTutorials(queues_); }
    bool hosts(std::string_view queue) const;
    /// Shows the next step that is due.
    void attemptTutorials(bool restart = false) const;

    PL_METHOD(virtual void, onLoadScreenDone)() { attemptTutorials(true); }
    PL_METHOD(virtual void, onTutorialStepComplete)
    (std::string_view queue, std::string_view tutorialId, std::string_view step, bool skippedForever);

private:
    void onRelease() final { shout(msg::UnloadTutorial); }

    const Queues queues_;
};
