/*
 * Tracks how an enemy stands to the fortress, and handles its flinching, death and escape.
 * `updateRange` measures the distance, then tells changes of the range band and after that the
 * marks passed. A hit arrives as `onCollide` and is passed on as `onDealDamage`; its outcome comes
 * back as `onTakeDamage` or `onDie`. Death and escape both end in a delayed release, but only
 * death pays.
 */
#include "game/gobs/Enemy.h"

#include "core/Scene.h"
#include "game/gobs/Sortable.h"
#include "game/player/BurdenDrake.h"
#include "game/utils/NamedFields.h"

PL_DEFINE_CLASS(Enemy);

namespace {

plAppLocal<int> liveEnemies;

constexpr NamedField<EnemyStats> fields[] = {
    {"loot", &EnemyStats::loot},
    {"lootBonus", &EnemyStats::lootBonus},
    {"xp", &EnemyStats::xp},
    {"addToKillCount", &EnemyStats::addToKillCount},
    {"hurtAmount", &EnemyStats::hurtAmount},
    {"hurtChance", &EnemyStats::hurtChance},
    {"hurtSum", &EnemyStats::hurtSum},
    {"distanceToCreature", &EnemyStats::distanceToCreature},
    {"rangeRatio", &EnemyStats::rangeRatio},
    {"closeRange", &EnemyStats::closeRange},
    {"farRange", &EnemyStats::farRange},
    {"spawnRange", &EnemyStats::spawnRange},
    {"targetRange", &EnemyStats::targetRange},
    {"stopCreatureRange", &EnemyStats::stopCreatureRange},
};

} // namespace

int Enemy::count()
{
    return *liveEnemies;
}

bool Enemy::isEnemy() const
{
    return element().tag().check(tags::enemy);
}

void Enemy::setIsEnemy(bool isEnemy)
{
    if (isEnemy)
        element().tag().add(tags::enemy);
    else
        element().tag().remove(tags::enemy);
}

void Enemy::setField(std::string_view name, double value)
{
    // This one is kept as a tag on the element, not as a field, so the table cannot reach it.
    if (name == "isEnemy")
        setIsEnemy(value != 0);
    else
        setNamedField<EnemyStats>(*this, fields, name, value);
}

bool Enemy::creatureMoving()
{
    return LevelElement::levelSpeed() != 0;
}

void Enemy::escape()
{
    tell(msg::onEscape);
    element().delayRelease();
}

void Enemy::updateRange()
{
    const double fortressX = BurdenDrake::post.x;
    distanceToCreature = fortressX - element().x;
    // With the fortress at x 1000, an enemy at 250 has a ratio of 0.75, and one at 1100 has -0.1.
    rangeRatio = distanceToCreature / fortressX;
    tellBandEvents();
    tellPassedMarks();
}

void Enemy::onCreate()
{
    listen();
    element().fastEnemy = this;
    setIsEnemy(true);
    // Paired with the decrement in `onRecycle`. `setIsEnemy` leaves the count alone.
    ++*liveEnemies;
    element().sortable().setup();
    element().moveTo({element().x, Scene::groundY});
}

void Enemy::onRecycle()
{
    element().fastEnemy = nullptr;
    static_cast<EnemyStats&>(*this) = {};
    inBand_ = toldClose_ = toldFar_ = false;
    --*liveEnemies;
}

// Each flag is set before its event is told, since a handler may place the element again.
void Enemy::tellBandEvents()
{
    const bool inBand = closeRange <= rangeRatio && rangeRatio <= farRange;
    // Entering the band re-arms both edge events. As `inBand_` starts false, an enemy that first
    // appears outside the band is not told `onOutOfRange`.
    if (inBand != std::exchange(inBand_, inBand)) {
        if (inBand)
            toldClose_ = toldFar_ = false;
        tell(inBand ? msg::onInRange : msg::onOutOfRange);
    }
    // The bounds belong to the band as well as to the edges: an enemy that arrives at exactly
    // `closeRange` is told `onInRange` and then `onCloseRange`. Clearing the opposite flag covers
    // a jump from one side to the other without a stop in the band.
    if (tooClose() && !std::exchange(toldClose_, true)) {
        toldFar_ = false;
        tell(msg::onCloseRange);
    }
    if (tooFar() && !std::exchange(toldFar_, true)) {
        toldClose_ = false;
        tell(msg::onFarRange);
    }
}

// Each mark is cleared before it is told, since a handler may set the next one.
void Enemy::tellPassedMarks()
{
    const auto pass = [this](double& mark, bool passed, const plSelector<void()>& event) {
        if (mark == noMark || !passed)
            return;
        mark = noMark;
        tell(event);
    };
    const double velX = element().velX;
    // Moving left raises the ratio and moving right lowers it, so the direction decides which side
    // counts as past the mark. An enemy without horizontal speed passes no target. The two marks
    // below ignore direction and only ask whether it is nearer than they are.
    pass(targetRange, (velX < 0 && rangeRatio > targetRange) || (velX > 0 && rangeRatio < targetRange),
         msg::onAtTargetRange);
    pass(spawnRange, rangeRatio < spawnRange, msg::onAtSpawnRange);
    pass(stopCreatureRange, rangeRatio < stopCreatureRange, msg::onAtStopCreatureRange);
}

void Enemy::onCollide(LevelElement& attacker)
{
    if (!attacker.projectile().hasDealtDamage(element()))
        tell(msg::onDealDamage, attacker);
}

void Enemy::onTakeDamage(double damage)
{
    // A hit that fails this draw is not added to `hurtSum` either.
    if (rand(1) > hurtChance)
        return;
    hurtSum += damage;
    // With a `hurtAmount` of 50, counted hits of 20 make it flinch at the third at the latest,
    // when the sum is 60. A `hurtAmount` of 0 makes it flinch at every counted hit.
    if (hurtSum >= hurtAmount || rand(hurtAmount) < damage) {
        tell(msg::onHurt);
        hurtSum = 0;
    }
}

void Enemy::onDie()
{
    if (loot > 0)
        shout(msg::GiveBounty, totalLoot(), element().x, element().y());
    if (xp > 0)
        shout(msg::GiveXP, pl::toWhole<unsigned>(xp));
    if (addToKillCount)
        shout(msg::EnemyKilled);
    tell(msg::_onKill);
    tell(msg::onKill);
    element().delayRelease();
}
