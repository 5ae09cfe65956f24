/*
 * Gives an enemy its figures from the data kept under its class name, and shows it to the current
 * profile when it starts. The data is read once for each class and shared through `entries`, while
 * `setup` draws the random part anew for each enemy.
 */
#include "game/level/LevelEnemy.h"

#include "core/data/EnemyData.h"
#include "core/profile/Profile.h"

#include <fmt/format.h>

#include <unordered_map>

PL_DEFINE_CLASS(LevelEnemy);

namespace {

struct Entry {
    int attackScore;
    std::vector<PropData> entityProps;
    std::vector<PropData> enemyProps;
};

plAppLocal<std::unordered_map<std::string_view, Entry>> entries;

const Entry& entryOf(std::string_view className)
{
    // A class without data gets an entry too, so the mistake is reported on the first lookup only.
    // The keys are views: the class names must outlive the map.
    if (!entries->contains(className)) {
        const EnemyData data = EnemyData::find(className);
        if (!data)
            pl::reportDataMistake("enemies.xml", fmt::format("enemy \"{}\"", className),
                                  "is missing, though a level spawns it; it fights with no health, loot or experience");
        entries->emplace(className, Entry{data.attackScore(), data.entityProps(), data.enemyProps()});
    }
    return entries->at(className);
}

template <class Component>
void setupGOBFromXML(const std::vector<PropData>& props, Component& component)
{
    for (const PropData& prop : props) {
        // The value 10.7 counts as 10 for an "int" and stays 10.7 for a "num", before the random
        // part. Properties of other types are passed over.
        const double spread = prop.rand();
        if (prop.type() == "int")
            component.setField(prop.name(),
                               std::trunc(prop.value()) + (spread ? plObject::irand(pl::toWhole(spread)) : 0));
        else if (prop.type() == "num")
            component.setField(prop.name(), prop.value() + (spread ? plObject::rand(spread) : 0));
    }
}

} // namespace

void LevelEnemy::setup()
{
    const Entry& entry = entryOf(className());
    attackScore = entry.attackScore;
    setupGOBFromXML(entry.entityProps, entity());
    // Follows the properties because `maxHealth` may hold a random part: one that came out at 107
    // starts with 107 health.
    entity().setHealth(entity().maxHealth);
    setupGOBFromXML(entry.enemyProps, enemy());
}

void LevelEnemy::onStarted()
{
    if (Profile* profile = Profile::current())
        profile->seeBeast(className());
}
