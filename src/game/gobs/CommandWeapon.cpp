/*
 * Works out a command's range window, recharge times and launches from the weapon's own settings
 * and from four bonus tables, which are keyed by category and shared by all weapons. Bonuses are
 * looked up on each call, so a new one also counts for weapons that exist already. A shot goes
 * through `launchFor` and then `reaches`, and is made only if it lands inside the widened window
 * or the range is ignored.
 */
#include "game/gobs/CommandWeapon.h"

#include "core/Scene.h"
#include "game/player/BurdenDrake.h"
#include "game/player/Command.h"
#include "game/player/projectiles/ProjectileElement.h"

#include <algorithm>
#include <map>

PL_DEFINE_CLASS(CommandWeapon);

namespace {

class BonusTable {
public:
    double of(std::string_view category) const
    {
        const auto found = bonuses_.find(category);
        return found != bonuses_.end() ? found->second : 0;
    }

    void add(std::string_view category, double amount)
    {
        // Tenths do not cancel exactly, and what they left would cut a millisecond off recharges in later battles.
        constexpr double residue = 1e-9;
        double& bonus = bonuses_[std::string(category)];
        bonus = std::abs(bonus + amount) < residue ? 0 : bonus + amount;
    }

private:
    // The transparent comparator lets `of` search with a string view, without building a string.
    // Only `add` creates entries, so asking for an unknown category leaves the table as it was.
    std::map<std::string, double, std::less<>> bonuses_;
};

plAppLocal<BonusTable> rangeBonuses;
plAppLocal<BonusTable> switchBonuses;
plAppLocal<BonusTable> reloadBonuses;
plAppLocal<BonusTable> damageBonuses;

/// What a bonus adds to each side of a window.
double widening(double near, double far, double bonus)
{
    // For a window from 1000 to 200 and a bonus of 0.1, each side gains 800 * 0.1 * 0.5 = 40, so
    // the whole window grows by a tenth.
    return std::abs((near - far) * bonus * 0.5);
}

double shortened(double milliseconds, double bonus)
{
    // A bonus of 0.25 turns 1000 ms into 750. The floor of 1 ms keeps bonuses of 1 or more from
    // giving a zero or negative time.
    return std::max(1.0, milliseconds * (1 - bonus));
}

} // namespace

double CommandWeapon::minRange() const
{
    return std::min(Scene::SCENE_WIDTH, near + widening(near, far, getRangeBonus()));
}

double CommandWeapon::maxRange() const
{
    // Not held at 0, unlike `getMaxRange`: a far edge of 0 widens to a negative x, and landings
    // there still count as reached.
    return far - widening(near, far, getRangeBonus());
}

double CommandWeapon::switchRecharge() const
{
    return shortened(switchMs_, getSwitchBonus());
}

double CommandWeapon::reloadRecharge() const
{
    return shortened(reloadMs_, getReloadBonus());
}

double CommandWeapon::getRangeBonus() const
{
    return rangeBonuses->of(orOwn(rangeCategory));
}

double CommandWeapon::getSwitchBonus() const
{
    return switchBonuses->of(orOwn(rechargeCategory));
}

double CommandWeapon::getReloadBonus() const
{
    return reloadBonuses->of(orOwn(rechargeCategory));
}

double CommandWeapon::getDamageBonus() const
{
    return damageBonuses->of(orOwn(damageCategory));
}

void CommandWeapon::addRangeBonus(std::string_view category, double amount)
{
    rangeBonuses->add(category, amount);
    // Range is the one bonus whose change is announced. The others take effect when they are next
    // asked for.
    shout(msg::RangeUpdate);
}

void CommandWeapon::addSwitchBonus(std::string_view category, double amount)
{
    switchBonuses->add(category, amount);
}

void CommandWeapon::addReloadBonus(std::string_view category, double amount)
{
    reloadBonuses->add(category, amount);
}

void CommandWeapon::addRechargeBonus(std::string_view category, double amount)
{
    addSwitchBonus(category, amount);
    addReloadBonus(category, amount);
}

void CommandWeapon::addDamageBonus(std::string_view category, double amount)
{
    damageBonuses->add(category, amount);
}

double CommandWeapon::getRangeBonusByCat(std::string_view category)
{
    return rangeBonuses->of(category);
}

double CommandWeapon::getMinRange(std::string_view category, double near, double far)
{
    return near + widening(near, far, getRangeBonusByCat(category));
}

double CommandWeapon::getMaxRange(std::string_view category, double near, double far)
{
    return std::max(0.0, far - widening(near, far, getRangeBonusByCat(category)));
}

Launch CommandWeapon::launchFor(Point from, Point to) const
{
    using namespace MotionUtils;
    // How far to the left the shot goes, as a share of the fortress's x. With the fortress at
    // 1000, a shot from 900 to 400 gives 0.5.
    const double r = (from.x - to.x) / BurdenDrake::post.x;
    const double gravity = calcGravity(gravityStart, gravityFunction, r, gravityBonus);

    Point velocity{to.x - from.x, to.y - from.y};
    // An aim point straight above or below keeps the direct velocity, even when `vxStart` is set.
    if (vxStart != 0 && velocity.x != 0) {
        velocity.x = calcVX(vxStart, vxFunction, r, vxBonus);
        velocity.y = calcVY(from, to, velocity.x, gravity);
    }
    // The cap comes after the normalising, so it wins: a `vNormalize` of 900 with a `vMaxSpeed` of
    // 600 launches at 600. Either step can bend the path away from the aim point, which is why
    // `reaches` tests the launch and not the aim.
    if (vNormalize != 0)
        velocity = scaledTo(velocity, vNormalize);
    if (vMaxSpeed != 0 && std::hypot(velocity.x, velocity.y) > vMaxSpeed)
        velocity = scaledTo(velocity, vMaxSpeed);
    return {from, velocity, gravity};
}

bool CommandWeapon::reaches(const Launch& launch) const
{
    const auto landing = MotionUtils::calculateXIntercept(launch.from, Scene::groundY, launch.velocity.x,
                                                          launch.velocity.y, launch.gravity);
    // The far edge is the smaller x, so `maxRange` is the lower bound here. A path that never
    // meets the ground is out of reach.
    return landing && *landing >= maxRange() && *landing <= minRange();
}

ProjectileElement* CommandWeapon::createProjectile(plType<ProjectileElement> type, Point from, Point to,
                                                   bool ignoreRange)
{
    const Launch launch = launchFor(from, to);
    // Tested before anything is created, so a refused shot leaves nothing to release.
    if (!ignoreRange && !reaches(launch))
        return nullptr;
    auto& shot = command().create(type);
    shot.setupProjectile(launch);
    shot.entity().projectileDamageBonus = getDamageBonus();
    return &shot;
}

Command& CommandWeapon::command() const
{
    // The weapon must have been created by a `Command`.
    return *creator()->as<Command>();
}

std::string_view CommandWeapon::orOwn(const std::string& category) const
{
    return category.empty() ? command().category : category;
}

void CommandWeapon::onRecycle()
{
    // The bonus tables stay as they are, since other weapons share them.
    setBallistics({});
    rangeCategory = rechargeCategory = damageCategory = {};
    switchMs_ = reloadMs_ = defaultRechargeMs;
}
