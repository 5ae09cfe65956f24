/*
 * Passes each held queue name, in list order, to the messages that load tutorials or trigger a
 * step, so a level's own queue goes ahead of the common one.
 */
#include "gui/screens/TutorialQueues.h"

#include "core/profile/Profile.h"
#include "core/tutorial/Messages.h"
#include "playloom/pl.h"

#include <fmt/format.h>

#include <algorithm>

TutorialQueues TutorialQueues::ofCurrentLevel(std::string_view common)
{
    // Dereferenced without a check, so a profile must be current by now.
    Profile& profile = *Profile::current();
    return TutorialQueues(
        {fmt::format("{}_{}_{}", common, profile.currentMapID(), profile.currentLevelID()), std::string(common)});
}

void TutorialQueues::load() const
{
    for (const std::string& name : names_)
        pl::shout(msg::LoadTutorials, name);
}

void TutorialQueues::trigger(bool restart) const
{
    for (const std::string& name : names_)
        pl::shout(msg::TriggerNextTutorialStep, name, restart);
}

bool TutorialQueues::contains(std::string_view queue) const
{
    return std::ranges::find(names_, queue) != names_.end();
}
