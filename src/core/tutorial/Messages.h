#pragma once

#include "core/Messages.h"

#include <string_view>

class Tutorial;

/// A step is named by its id or, when it has none, by its number.
namespace msg {

// To the tutorial engine, from the screens that host tutorials.
PL_MESSAGE(LoadTutorials, void(std::string_view queue));
PL_MESSAGE(UnloadTutorial, void());
PL_MESSAGE(TriggerNextTutorialStep, void(std::string_view queue, bool restart));

// To the tutorial engine, from the game.
PL_MESSAGE(PushTutorial, void(std::string_view tutorialId));
PL_MESSAGE(UnlockTutorialStep, void(std::string_view tutorialId, std::string_view step));
/// Both are ignored unless they name the step that shows. An empty name matches it.
PL_MESSAGE(CompleteTutorialStep, void(std::string_view tutorialId, std::string_view step));
PL_MESSAGE(SkipTutorialStep, void(std::string_view tutorialId, std::string_view step));

// To the tutorial engine, from its card.
PL_MESSAGE(SkipTutorial, void(bool forever));
PL_MESSAGE(StepEnd, void());

// From the tutorial engine.
PL_MESSAGE(TutorialStepTrigger, void(std::string_view queue, std::string_view tutorialId, std::string_view step));
PL_MESSAGE(PreTutorialStepComplete, void());
PL_MESSAGE(TutorialStepSkip, void());
PL_MESSAGE(TutorialStepComplete,
           void(std::string_view queue, std::string_view tutorialId, std::string_view step, bool skippedForever));

/// Asks the battle screen to show the next step of its queues.
PL_MESSAGE(AttemptTutorials, void());

// A step holds the battle clock.
PL_MESSAGE(TutorialTimerStop, void());
PL_MESSAGE(TutorialTimerResume, void());

} // namespace msg

namespace key {

inline plGlobal<Tutorial*> tutorial{"tutorial"};
/// The one squad that takes input.
inline plGlobal<int> tutorialSquadTarget{"tutorialSquadTarget"};
inline plGlobal<bool> tutorialDisableNavigation{"tutorialDisableNavigation"};
inline plGlobal<bool> tutorialDisableBackNavigation{"tutorialDisableBackNavigation"};

} // namespace key

/// False while a tutorial wants the player to handle another squad.
inline bool tutorialAllowsSquad(int squadId)
{
    return plGlobalsT::get(key::tutorialSquadTarget).value_or(squadId) == squadId;
}
