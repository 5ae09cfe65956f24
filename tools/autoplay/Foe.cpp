/*
 * Turns the game's data on enemies into the figures by which the autoplayer weighs them. A Foe
 * starts from its class alone, and Field later fills in where it is and what health it has left.
 * Scouting walks the triggers of a level's design, counts the enemies by class and sums them up as
 * one weighted Foe per class.
 */
#include "autoplay/Foe.h"

#include "assets/AssetsLevels.h"
#include "core/data/EnemyData.h"
#include "game/level/LevelDesign.h"
#include "game/level/TriggerTypes.h"
#include "game/player/BurdenDrake.h"

namespace autoplay {
namespace {

constexpr double attackOfOneMenace = 80;
constexpr double lootOfOneMenace = 60;
constexpr double leastMenace = 0.6;
constexpr double healthOfTheLarge = 80;
/// What a building has for a close range is where it opens its doors, which is well beyond this.
constexpr double farthestPost = 0.5;

/// They hold the fortress in the first level, and have no cards.
constexpr struct PracticeTarget {
    std::string_view enemyClass;
    double post;
} practiceTargets[] = {{"TutorialEnemy_close", 1510}, {"TutorialEnemy_far", 335}};

} // namespace

Foe Foe::ofClass(std::string_view enemyClass)
{
    const EnemyData data = EnemyData::find(enemyClass);
    if (!data) {
        const auto target = std::ranges::find(practiceTargets, enemyClass, &PracticeTarget::enemyClass);
        // A class without a card gets a health of 1, which is how Commander recognises practice
        // targets and drops them from its scouting. Only the two listed ones get a post.
        return {.body = {.maxHealth = 1},
                .post = target != std::end(practiceTargets) ? std::optional(target->post) : std::nullopt};
    }

    const auto entity = [&](std::string_view name) { return data.entityProp(name).value(); };
    const auto enemy = [&](std::string_view name) { return data.enemyProp(name).value(); };
    // Menace adds up from a base, the attack and the loot: an attack score of 40 and a loot of 30
    // give 0.6 + 0.5 + 0.5 = 1.6.
    Foe foe{.body = {.maxHealth = entity("maxHealth"),
                     .physicalWeakness = entity("physicalWeakness"),
                     .structuralWeakness = entity("structuralWeakness"),
                     .rageWeakness = entity("rageWeakness"),
                     .cinderWeakness = entity("cinderWeakness"),
                     .armorRating = pl::toWhole(entity("armorRating"))},
            .menace = leastMenace + data.attackScore() / attackOfOneMenace + enemy("loot") / lootOfOneMenace,
            .flies = enemyClass.starts_with("Glider") || enemyClass.starts_with("Dirigible"),
            .large = entity("maxHealth") >= healthOfTheLarge};

    const double range = enemy("stopCreatureRange") > 0 ? enemy("stopCreatureRange") : enemy("closeRange");
    const bool goesBy = enemyClass.starts_with("Glider") || enemyClass.starts_with("Loot");
    // The range is a share of the way to the fortress, so 0.2 puts the post at 80% of the
    // fortress's x. Without a post, wayLeft() measures to the fortress itself.
    if (range > 0 && range < farthestPost && !goesBy)
        foe.post = BurdenDrake::post.x * (1 - range);
    return foe;
}

double Foe::wayLeft() const
{
    // Zero once the foe is at its post or past it, which is how Commander tells one that blocks
    // the way.
    return std::max(0.0, post.value_or(BurdenDrake::post.x) - x);
}

double Foe::harmFrom(const Damage& damage, int pierce) const
{
    // The armor factor scales the whole sum, after each kind of damage has been weighed by its own
    // weakness.
    return Entity::armor(pierce, body.armorRating) *
           (damage.physical * body.physicalWeakness + damage.structural * body.structuralWeakness +
            damage.rage * body.rageWeakness + damage.cinder * body.cinderWeakness);
}

Scouting Scouting::of(const LevelData& level)
{
    std::map<std::string_view, int> counts;
    const auto count = [&](const Trigger& trigger) {
        if (const auto what = triggerType::spawnableOf(trigger.type); what && what->type->package() == "game.enemies")
            ++counts[what->type->name()];
    };
    for (const Trigger& trigger : LevelDesign::parse(AssetsLevels::find(level.design()))) {
        count(trigger);
        // Triggers nested in this one can spawn enemies as well.
        std::ranges::for_each(trigger.triggers, count);
    }

    Scouting scouting{.piles = counts.contains("TrainingLootBarrel")};
    for (const auto& [enemyClass, number] : counts) {
        // Three of a kind with a menace of 1.6 become one entry of 4.8. Commander divides by the
        // head count later, which is above zero whenever there is an entry.
        scouting.foes.emplace_back(Foe::ofClass(enemyClass)).menace *= number;
        scouting.headCount += number;
        scouting.loot += number * pl::toWhole(EnemyData::find(enemyClass).enemyProp("loot").value());
    }
    return scouting;
}

} // namespace autoplay
