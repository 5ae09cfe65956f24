#include "gui/screens/TutorialScreen.h"

#include "core/profile/Profile.h"

#include <fmt/core.h>

#include <algorithm>

std::vector<std::string> TutorialScreen::queuesForLevel(std::string_view general)
{
    Profile& profile = *Profile::current();
    return {fmt::format("{}_{}_{}", general, profile.currentMapID(), profile.currentLevelID()), std::string(general)};
}

bool TutorialScreen::hosts(std::string_view queue) const
{
    return std::ranges::count(tutorialQueues(), queue) != 0;
}

void TutorialScreen::loadTutorials()
{
    for (const std::string& queue : tutorialQueues())
        shout(msg::LoadTutorials, queue);
}

void TutorialScreen::attemptTutorials(bool restart)
{
    for (const std::string& queue : tutorialQueues())
        shout(msg::TriggerNextTutorialStep, queue, restart);
}

void TutorialScreen::onTutorialStepComplete(std::string_view queue, std::string_view, std::string_view, bool)
{
    if (hosts(queue))
        attemptTutorials(false);
}
