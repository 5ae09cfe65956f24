#pragma once

#include "core/profile/Messages.h"
#include "core/tutorial/Messages.h"
#include "core/tutorial/TutorialData.h"
#include "core/tutorial/TutorialProgress.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

/// The engine between tutorials.xml and the game. The game only names steps, to unlock them when something happens and
/// to complete them when the player has done what they ask; the file says what each shows and holds meanwhile.
///
/// Tutorials wait in named queues, of which only the first can show a step, and one step shows at a time. Progress
/// lives in the profile. Listeners answer the engine's messages with more messages to it, so it finishes each change
/// before it shouts.
class Tutorial : public plElement, public ISingleton {
    PL_DECLARE_CLASS(Tutorial, plElement);

public:
    /// Whether the player has chosen to skip the whole tutorial with the step that is ending.
    static bool skip();
    static void setSkip(bool forever);

private:
    struct CurrentStep {
        TutorialData tutorial;
        TutorialStepData step;
    };

    void onCreate() override;

    PL_METHOD(void, onProfileReady)() { current_.reset(); }
    PL_METHOD(void, onPushTutorial)(std::string_view tutorialId);
    PL_METHOD(void, onLoadTutorials)(std::string_view queue);
    PL_METHOD(void, onUnloadTutorial)();
    PL_METHOD(void, onUnlockTutorialStep)(std::string_view tutorialId, std::string_view stepName);
    PL_METHOD(void, onTriggerNextTutorialStep)(std::string_view queue, bool restart);
    PL_METHOD(void, onCompleteTutorialStep)(std::string_view tutorialId, std::string_view stepName);
    PL_METHOD(void, onSkipTutorialStep)(std::string_view tutorialId, std::string_view stepName);
    PL_METHOD(void, onSkipTutorial)(bool forever) { setSkip(forever); }
    PL_METHOD(void, onStepEnd)();

    void showStep(const TutorialData& tutorial, const TutorialStepData& step);
    void finishIfCurrent(std::string_view tutorialId, std::string_view stepName, const plMessage<void()>& farewell);
    void finishStep(const CurrentStep& finished, const plMessage<void()>& farewell);
    void pushFollowers(const TutorialStepData& step);
    void applyActions(const TutorialStepData& step, std::string_view moment);
    void holdCreature(bool held);
    void skipForever(const TutorialData& tutorial);
    void abandon();

    /// From the showing of a step until its card has gone.
    std::optional<CurrentStep> current_;
    bool stoppedCreature_ = false;
    /// Both are of the present screen.
    std::set<std::string> shownTutorials_;
    std::vector<std::string> loadedAtlases_;
};
