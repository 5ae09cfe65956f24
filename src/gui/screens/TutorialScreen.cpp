/*
 * Sends the load and trigger messages once per queue, in list order, and triggers again when a
 * step of a hosted queue completes, which keeps the tutorials moving.
 */
#include "gui/screens/TutorialScreen.h"

#include "core/profile/Profile.h"

#include <fmt/format.h>

#include <algorithm>

PL_DEFINE_CLASS(TutorialScreen);

TutorialScreen::Queues TutorialScreen::queuesOfCurrentLevel(std::string_view common)
{
    Profile& profile = *Profile::current();
    return {fmt::format("{}_{}_{}", common, profile.currentMapID(), profile.currentLevelID()), std::string(common)};
}

void TutorialScreen::loadTutorials(const Queues& queues)
{
    for (const std::string& queue : queues)
        shout(msg::LoadTutorials, queue);
}

bool TutorialScreen::hosts(std::string_view queue) const
{
    return std::ranges::find(queues_, queue) != queues_.end();
}

void TutorialScreen::attemptTutorials(bool restart) const
{
    for (const std::string& queue : queues_)
        shout(msg::TriggerNextTutorialStep, queue, restart);
}

void TutorialScreen::onTutorialStepComplete(std::string_view queue, std::string_view, std::string_view, bool)
{
    // Steps of queues that are not hosted here are ignored. Otherwise every hosted queue is tried
    // again, not just the one that moved on.
    if (hosts(queue))
        attemptTutorials();
}
