/*
 * Chooses one enemy out of all that are tagged as such. Each query pairs a scoring function with
 * an optional zone and hands both to `best`, which goes over the tagged objects once and returns
 * the highest score, or null when none qualifies. Nothing is remembered between calls, so an
 * answer reflects the field at that moment.
 */
#include "game/level/Targeting.h"

#include "game/level/LevelEnemy.h"

#include <cmath>
#include <limits>

PL_DEFINE_CLASS(Targeting);

namespace {

/// What a scoring function gives to an enemy that does not qualify.
constexpr double ruledOut = -std::numeric_limits<double>::infinity();

// `near` is the upper bound of x and `far` the lower, both exclusive: {600, 200} holds an enemy at
// 400 but not one at 600. The defaults are infinite and so shut out no finite position. With y
// growing downward, a `belowY` of 300 holds a y of 350.
struct Zone {
    double near = -ruledOut;
    double far = ruledOut;
    double belowY = ruledOut;

    bool holds(const LevelElement& enemy) const { return far < enemy.x && enemy.x < near && enemy.y() > belowY; }
};

template <class Score>
LevelElement* best(Score score, Zone zone = {})
{
    LevelElement* choice = nullptr;
    double highest = ruledOut;
    for (plElement* tagged : plTagT::getObjects(tags::enemy)) {
        auto* enemy = tagged->as<LevelElement>();
        if (!enemy || !zone.holds(*enemy))
            continue;
        // Strictly greater, so `ruledOut` can never win, a score that is not a number cannot
        // either, and of equals the first one met stays.
        if (const double value = score(*enemy); value > highest) {
            highest = value;
            choice = enemy;
        }
    }
    return choice;
}

double closeness(LevelElement& enemy)
{
    // A larger x is closer: of enemies at 300 and 500, the one at 500 is chosen.
    return enemy.x;
}

double closenessInTheAir(LevelElement& enemy)
{
    return enemy.tag().check(tags::flying_enemy) ? enemy.x : ruledOut;
}

double remoteness(LevelElement& enemy)
{
    return -enemy.x;
}

double size(LevelElement& enemy)
{
    // Full health rather than what is left, so wounds do not change the ranking.
    return enemy.entity().maxHealth;
}

double strength(LevelElement& enemy)
{
    // A tagged element that is no `LevelEnemy` has no attack score and is ruled out.
    const auto* scored = enemy.as<LevelEnemy>();
    return scored ? scored->attackScore : ruledOut;
}

double weakness(LevelElement& enemy)
{
    // Negated so that the least health scores highest: -20 beats -80.
    return -enemy.entity().health();
}

} // namespace

LevelElement* Targeting::closest()
{
    return best(closeness);
}

LevelElement* Targeting::closestInRange(double near, double far)
{
    return best(closeness, {near, far});
}

LevelElement* Targeting::closestInRangeBelowY(double near, double far, double y)
{
    return best(closeness, {near, far, y});
}

LevelElement* Targeting::closestFlying()
{
    return best(closenessInTheAir);
}

LevelElement* Targeting::closestFlyingInRange(double near, double far)
{
    return best(closenessInTheAir, {near, far});
}

LevelElement* Targeting::farthest()
{
    return best(remoteness);
}

LevelElement* Targeting::farthestInRange(double near, double far)
{
    return best(remoteness, {near, far});
}

LevelElement* Targeting::biggest()
{
    return best(size);
}

LevelElement* Targeting::biggestInRange(double near, double far)
{
    return best(size, {near, far});
}

LevelElement* Targeting::biggestInRangeBelowY(double near, double far, double y)
{
    return best(size, {near, far, y});
}

LevelElement* Targeting::strongest()
{
    return best(strength);
}

LevelElement* Targeting::strongestInRange(double near, double far)
{
    return best(strength, {near, far});
}

LevelElement* Targeting::strongestInRangeBelowY(double near, double far, double y)
{
    return best(strength, {near, far, y});
}

LevelElement* Targeting::weakest()
{
    return best(weakness);
}

LevelElement* Targeting::weakestInRange(double near, double far)
{
    return best(weakness, {near, far});
}

LevelElement* Targeting::enemyHealTarget(double amount)
{
    return best([amount](LevelElement& enemy) {
        // For a positive amount the logarithm grows with the shortfall, so the enemy missing the
        // most points wins: with an amount of 50, shortfalls of 100 and 25 score about 0.69 and
        // -0.69. Unhurt enemies are ruled out.
        const double shortfall = enemy.entity().maxHealth - enemy.entity().health();
        return shortfall != 0 ? std::log(shortfall / amount) : ruledOut;
    });
}

LevelElement* Targeting::enemyBuffTarget(const LevelElement& caster, plName buffID)
{
    return best([&](LevelElement& ally) {
        const plTagT& marks = ally.tag();
        const bool walks =
            !marks.check(tags::structure) && !marks.check(tags::loot) && !marks.check(tags::flying_enemy);
        // Distance counts on either side: for a caster at 400, allies at 350 and 480 score -50 and
        // -80, so the first is taken. An ally with something linked under `buffID` is passed over.
        return &ally != &caster && walks && !ally.link().get(buffID) ? -std::abs(caster.x - ally.x) : ruledOut;
    });
}

LevelElement* Targeting::getEnemyTarget(std::string_view query)
{
    // Only queries without arguments fit this table, and a name must match exactly, including its
    // case.
    constexpr std::pair<std::string_view, LevelElement* (*)()> queries[] = {
        {"closest", closest}, {"closestFlying", closestFlying}, {"farthest", farthest},
        {"biggest", biggest}, {"strongest", strongest},         {"weakest", weakest},
    };
    for (const auto& [name, run] : queries)
        if (name == query)
            return run();
    // Null also comes from a known query that finds nobody, so the caller cannot tell an unknown
    // name from an empty field.
    return nullptr;
}

void Targeting::onCreate()
{
    listen();
    globals().set(key::targeting, this);
}
