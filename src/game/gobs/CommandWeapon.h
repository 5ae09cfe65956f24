#pragma once

#include "game/Messages.h"
#include "game/utils/MotionUtils.h"

class Command;
class ProjectileElement;
struct Launch;

/// Speeds are design units per second, gravities design units per second squared.
struct CommandBallistics {
    /// The range window, as places on the screen: its near edge, which is the larger x, and its far edge.
    double near = 2048;
    double far = 0;

    /// 0 sends the shot straight at the aim point, to arrive in a second.
    double vxStart = 0;
    /// Counts only with `Growth::abs`.
    double vxBonus = 0;
    Growth vxFunction = Growth::exp;
    /// Unless 0, the speed of every launch.
    double vNormalize = 0;
    /// Unless 0, the greatest speed of a launch.
    double vMaxSpeed = 0;

    double gravityStart = 0;
    double gravityBonus = 0;
    Growth gravityFunction = Growth::abs;
};

/// A command's launcher and its recharge times, as research has improved them. Research bonuses are fractions kept
/// for each squad category and shared by all weapons; whoever adds one takes it off again.
class CommandWeapon : public plElement, public IRecyclable, public CommandBallistics {
    PL_DECLARE_CLASS(CommandWeapon, plElement);

public:
    /// Whose bonuses count; while empty, those of the command's own category.
    std::string rangeCategory;
    std::string rechargeCategory;
    std::string damageCategory;

    void setBallistics(const CommandBallistics& ballistics) { static_cast<CommandBallistics&>(*this) = ballistics; }
    void setSwitchRecharge(double milliseconds) { switchMs_ = milliseconds; }
    void setReloadRecharge(double milliseconds) { reloadMs_ = milliseconds; }

    /// The near and the far edge of the widened window.
    double minRange() const;
    double maxRange() const;
    /// The shortened times, in milliseconds, to arm after being switched on and to reload after an action.
    double switchRecharge() const;
    double reloadRecharge() const;

    double getRangeBonus() const;
    double getSwitchBonus() const;
    double getReloadBonus() const;
    double getDamageBonus() const;

    static void addRangeBonus(std::string_view category, double amount);
    static void addSwitchBonus(std::string_view category, double amount);
    static void addReloadBonus(std::string_view category, double amount);
    static void addRechargeBonus(std::string_view category, double amount);
    static void addDamageBonus(std::string_view category, double amount);

    /// The widened window as the range markers show it.
    static double getRangeBonusByCat(std::string_view category);
    static double getMinRange(std::string_view category, double near, double far);
    static double getMaxRange(std::string_view category, double near, double far);

    Launch launchFor(Point from, Point to) const;
    /// Whether the path meets the ground inside the window.
    bool reaches(const Launch& launch) const;

    /// Makes a projectile that the command owns. Null when the weapon does not reach.
    ProjectileElement* createProjectile(plType<ProjectileElement> type, Point from, Point to, bool ignoreRange = false);

private:
    static constexpr double defaultRechargeMs = 1000;

    Command& command() const;
    std::string_view orOwn(const std::string& category) const;
    void onRecycle() override;

    double switchMs_ = defaultRechargeMs;
    double reloadMs_ = defaultRechargeMs;
};
