/*
 * Runs the timed blessings that ride on a host. onCreate fits the aura to the host and
 * onPreUpdatePosition keeps it there, while setup hands the amount once to the subclass's apply,
 * which starts the timer through lastFor. What apply stores in buffAmount is what onEndBuff later
 * takes back.
 */
#include "game/enemies/buffs/EnemyBuff.h"

#include "game/enemies/Body.h"
#include "game/gobs/Sortable.h"
#include "playloom/utils/Numbers.h"

PL_DEFINE_CLASS(EnemyBuff);
PL_DEFINE_CLASS(EnemyPhysicalDefenseBuff);
PL_DEFINE_CLASS(EnemyCinderBuff);
PL_DEFINE_CLASS(EnemyRageBuff);

namespace {

/// The auras are drawn for a host of this radius.
constexpr double auraRadius = 60;
constexpr Point auraOffset{-90, -160};
constexpr double auraFps = 12;

constexpr double defenseMs = 10'000;
constexpr double cinderMs = 5000;
constexpr double rageMs = 5000;

} // namespace

void EnemyBuff::setup(double amount)
{
    // The flag is set and its old value read in one go, so a second call cannot add the amount
    // twice.
    if (!std::exchange(isSetUp_, true))
        apply(amount);
}

void EnemyBuff::lastFor(double milliseconds)
{
    setBuffDuration(milliseconds);
    actor().play("effect");
}

void EnemyBuff::onCreate()
{
    // A host of radius 30 gets a scale of 0.5, and the offset shrinks with it from (-90, -160) to
    // (-45, -80).
    const double scale = host().collider().radius / auraRadius;
    addAnimations(createActor(layer::gpuLevel), auraAtlas_, auraFps, {"effect"});
    actor().setScaleX(scale).setScaleY(scale);
    setOffset({auraOffset.x * scale, auraOffset.y * scale});
    setDepthOffset(host().depthOffset() + 1);
    sortable().setup();
    // The ground carries the host, and the host the aura.
    stationary = true;
    moveTo(host().position());
    start();
}

void EnemyBuff::onRecycle()
{
    // A reused buff must accept setup again and must not take back an amount from its former life.
    buffAmount = 0;
    isSetUp_ = false;
}

void EnemyBuff::onPreUpdatePosition()
{
    moveTo(host().position());
    updatePosition();
}

void EnemyPhysicalDefenseBuff::apply(double amount)
{
    int& armorRating = host().entity().armorRating;
    // buffAmount is still 0 on this path, so onEndBuff takes nothing off the armour.
    if (armorRating > Entity::HEAVY) {
        endBuff();
        return;
    }
    // The rounded amount is stored, so that the very same whole number is subtracted at the end.
    buffAmount = pl::toWhole(amount);
    armorRating += static_cast<int>(buffAmount);
    lastFor(defenseMs);
}

void EnemyCinderBuff::addDamageBonus(double amount)
{
    // The key is the same when the bonus is added and when it is taken back with the opposite
    // sign: class "Troop" with uid 12 gives "Troop12".
    tell(msg::onAddDamageBonus, std::string(host().className()) + std::to_string(host().uid()), amount);
}

void EnemyCinderBuff::apply(double amount)
{
    buffAmount = amount;
    addDamageBonus(amount);
    lastFor(cinderMs);
}

void EnemyRageBuff::apply(double amount)
{
    buffAmount = pl::toWhole(amount);
    lastFor(rageMs);
}
