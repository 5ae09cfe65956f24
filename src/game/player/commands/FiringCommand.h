#pragma once

#include "game/player/commands/Armament.h"
#include "game/player/commands/SquadCommand.h"

/// A command that fires projectiles, at a tap or by itself. As it stands it fires one at a time; subclasses give a
/// shot other shapes. Once ended it fires no more, but stays until what it has in the air has come down.
class FiringCommand : public SquadCommand {
    PL_DECLARE_CLASS(FiringCommand, SquadCommand);

public:
    using Variant = Armament;

    /// The nearest that a clamped aim comes to the fortress.
    static constexpr double MIN_CLICKRANGE = 1650;

    explicit FiringCommand(const Armament& armament);
    static void listAtlases(plAtlasList& atlases, const Armament& armament);

    const Armament& armament() const { return armament_; }

protected:
    /// Makes one shot, and answers whether it was accepted.
    virtual bool spawnProjectile(Point aimPoint);
    /// How long after the first shot of a volley the `n`th further one comes, in milliseconds.
    virtual double delayOfFurtherShot(int n) const;

    const Arm& arm() const { return armament_.arm; }
    Point clamped(Point aimPoint) const;
    /// Sends one projectile with the row's damage. Null when the range test refuses it.
    ProjectileElement* fire(Point from, Point to, plName tag = tags::player_projectile);
    ProjectileElement& fireAnywhere(Point from, Point to, plName tag = tags::player_projectile);

    static void strike(LevelElement& projectile, LevelElement& target);
    PL_METHOD(virtual void, onPlayerProjectileTargetCollision)(LevelElement& projectile, LevelElement& target);

private:
    ProjectileElement* load(ProjectileElement* projectile, plName tag);
    void scheduleFurtherShots(Point aimPoint);
    void makeDecision();
    LevelElement* chooseTarget();
    void shoot(Point aimPoint);

    void onCreate() override;
    void onRecharged() override;
    void onCommandEnded() override;
    PL_METHOD(void, onPlayerInteractionTap)(double x, double y);
    PL_METHOD(void, onAOECollision)(LevelElement& projectile, LevelElement& enemy) { strike(projectile, enemy); }
    PL_METHOD(void, onGroupEmpty)();

    const Armament& armament_;
};

/// Four projectiles at once: the first at the aim point, the others scattered to either side of it.
class SpreadCommand : public FiringCommand {
    PL_DECLARE_CLASS(SpreadCommand, FiringCommand);

public:
    using FiringCommand::FiringCommand;

private:
    bool spawnProjectile(Point aimPoint) override;
};

/// Sends a carrier to a point and opens a shield there, which stops enemy projectiles.
class DefensiveCommand : public FiringCommand {
    PL_DECLARE_CLASS(DefensiveCommand, FiringCommand);

public:
    using FiringCommand::FiringCommand;

protected:
    bool sendCarrier(Point from, Point to);
    virtual plType<ProjectileElement> shieldType() const = 0;

private:
    void spawnDefensiveExplosion(Point at);

    void onPlayerProjectileTargetCollision(LevelElement& carrier, LevelElement& point) override;
    PL_METHOD(void, onEnemyProjectileDefensiveCollision)(LevelElement& enemyProjectile, LevelElement& shield);
};
