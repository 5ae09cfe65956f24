/*
 * Keeps the campaign's progress: which level is chosen, which are won, and the best results and
 * medals of each. A finished battle enters through completeLevel, which records the victory,
 * passes each result to recordResult and then lets announceUnlocks look for wares that the new
 * state has opened. Time, loot and kills share one path; a Discipline tells it which fields to use
 * and which direction is better.
 */
#include "core/profile/Profile.h"

/// One of the three things that a level keeps a record of and gives a medal for, with the names it is stored under.
struct Profile::Discipline {
    plField<int> best;
    plField<bool> badge;
    plField<int> counter;
    bool lowerIsBetter = false;

    // Strict, so equal results do not beat each other. For time, 90 beats 100; for loot, 100 beats
    // 90.
    bool beats(int result, int other) const { return lowerIsBetter ? result < other : result > other; }

    static const Discipline time, loot, kills;
};

const Profile::Discipline Profile::Discipline::time{saved::timeTaken, saved::timeBadge, saved::timeBadges, true};
const Profile::Discipline Profile::Discipline::loot{saved::lootTaken, saved::lootBadge, saved::lootBadges};
const Profile::Discipline Profile::Discipline::kills{saved::killCount, saved::killBadge, saved::killsBadges};

void Profile::selectLevel(std::string_view mapId, std::string_view levelId)
{
    settings().set(saved::currentMapID, mapId);
    settings().set(saved::currentLevelID, levelId);
}

std::string Profile::currentMapID()
{
    return settings().get(saved::currentMapID).value_or(std::string(firstMap));
}

std::string Profile::currentLevelID()
{
    return settings().get(saved::currentLevelID).value_or(std::string(firstLevel));
}

MapData Profile::mapXML(std::string_view mapId)
{
    // The result of the search is kept whatever it is, so each map is looked up once per profile.
    const auto [entry, added] = maps_.try_emplace(std::string(mapId));
    if (added)
        entry->second = MapData::find(mapId);
    return entry->second;
}

LevelData Profile::levelXML(std::string_view mapId, std::string_view levelId)
{
    return LevelData::find(mapId, levelId);
}

bool Profile::levelUnlocked(std::string_view mapId, std::string_view levelId)
{
    const LevelNodeData node = levelNodeXML(mapId, levelId);
    // Two stars mean open from the start. Otherwise one step back is enough: the level named must
    // be won, and its own dependency is not looked at.
    if (node.dependencyMap() == "*" && node.dependencyLevel() == "*")
        return true;
    return node && levelWon(node.dependencyMap(), node.dependencyLevel());
}

bool Profile::levelWon(std::string_view mapId, std::string_view levelId)
{
    return levelRecord(mapId, levelId).isTrue(saved::won);
}

int Profile::levelTime(std::string_view mapId, std::string_view levelId)
{
    return levelRecord(mapId, levelId).get(Discipline::time.best).value_or(0);
}

int Profile::levelLoot(std::string_view mapId, std::string_view levelId)
{
    return levelRecord(mapId, levelId).get(Discipline::loot.best).value_or(0);
}

int Profile::levelKills(std::string_view mapId, std::string_view levelId)
{
    return levelRecord(mapId, levelId).get(Discipline::kills.best).value_or(0);
}

bool Profile::levelTimeBadge(std::string_view mapId, std::string_view levelId)
{
    return levelRecord(mapId, levelId).isTrue(Discipline::time.badge);
}

bool Profile::levelLootBadge(std::string_view mapId, std::string_view levelId)
{
    return levelRecord(mapId, levelId).isTrue(Discipline::loot.badge);
}

bool Profile::levelKillsBadge(std::string_view mapId, std::string_view levelId)
{
    return levelRecord(mapId, levelId).isTrue(Discipline::kills.badge);
}

void Profile::completeLevel(std::string_view mapId, std::string_view levelId, bool won, int loot, int time, int kills)
{
    // Done after a loss as well, and before the unlocking below, so that the marks left at the end
    // come from this battle alone.
    for (const auto kind : {saved::squadsBlob, saved::castlesBlob}) {
        const plRecord wares = blob()[saved::inventory][kind];
        for (const std::string& id : wares.keys())
            wares[id].set(saved::newlyUnlocked, false);
    }

    if (won) {
        const plRecord level = levelRecord(mapId, levelId);
        const LevelData goals = levelXML(mapId, levelId);
        // The victory and the medals have to be stored before announceUnlocks, because the unlock
        // conditions read both.
        level.set(saved::won, true);
        recordResult(level, Discipline::time, time, goals.timeGoal());
        recordResult(level, Discipline::loot, loot, goals.lootGoal());
        recordResult(level, Discipline::kills, kills, goals.killsGoal());
        announceUnlocks();
    }
    shout(msg::ShowUnlockPops);
    save();
}

plRecord Profile::levelRecord(std::string_view mapId, std::string_view levelId)
{
    return blob()[saved::progress][saved::levelBlob][mapId][levelId];
}

void Profile::recordResult(const plRecord& level, const Discipline& discipline, int result, std::optional<int> goal)
{
    // The first victory has no best yet and is always recorded. After that, a result that is equal
    // or worse changes nothing.
    if (const auto best = level.get(discipline.best); best && !discipline.beats(result, *best))
        return;
    level.set(discipline.best, result);

    // Meeting the goal exactly is enough. With a time goal of 120, a result of 120 earns the
    // medal, since 120 < 120 is false; 130 does not, since 120 beats it. The stored badge keeps a
    // later, better result from counting the medal twice.
    if (goal && !discipline.beats(*goal, result) && !level.isTrue(discipline.badge)) {
        level.set(discipline.badge, true);
        addBadges(discipline.counter, 1);
    }
}

void Profile::announceUnlocks()
{
    // The stored flag has to be read first, because squadUnlocked sets it. The other way round,
    // nothing would ever be announced. The same holds for the fortresses below.
    for (const SquadData& squad : SquadData::all())
        if (!squadRecord(squad.id()).isTrue(saved::unlocked) && squadUnlocked(squad.id()))
            shout(msg::AddUnlockPop, {UnlockedItem::Type::squad, squad.id(), squad.xml});
    for (const CastleData& castle : CastleData::all())
        if (!castleRecord(castle.id()).isTrue(saved::unlocked) && castleUnlocked(castle.id()))
            shout(msg::AddUnlockPop, {UnlockedItem::Type::castle, castle.id(), castle.xml});
}
