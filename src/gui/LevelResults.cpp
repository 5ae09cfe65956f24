#include "gui/LevelResults.h"

#include "core/profile/Profile.h"
#include "game/utils/NumberUtils.h"

std::array<LevelResult, 3> levelResults(std::string_view mapId, std::string_view levelId)
{
    using NumberUtils::formatNumber;
    using NumberUtils::secondsToString;

    Profile& profile = *Profile::current();
    const LevelData level = Profile::levelXML(mapId, levelId);
    const auto compared = [](auto format, int best, std::optional<int> goal) {
        return format(best) + "/" + format(goal.value_or(0));
    };
    return {{
        {"Kills:", compared(formatNumber, profile.levelKills(mapId, levelId), level.killsGoal()), "badge_Kills",
         profile.levelKillsBadge(mapId, levelId)},
        {"Loot:", compared(formatNumber, profile.levelLoot(mapId, levelId), level.lootGoal()), "badge_loot",
         profile.levelLootBadge(mapId, levelId)},
        {"Time:", compared(secondsToString, profile.levelTime(mapId, levelId), level.timeGoal()), "badge_Time",
         profile.levelTimeBadge(mapId, levelId)},
    }};
}
