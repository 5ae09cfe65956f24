/*
 * Carries a shot from aim to impact. A command aimed by hand waits for a tap; the others schedule
 * `makeDecision` after a recharge, which finds an aim point and calls `shoot`. Both ways queue
 * further shots and then finish the action, which subclasses vary by overriding `spawnProjectile`.
 * Projectiles from `fire` and `fireAnywhere` join a group, and a command that has ended is
 * normally kept until that group is empty.
 */
#include "game/player/commands/FiringCommand.h"

#include "game/player/projectiles/Defences.h"
#include "playloom/tools/plGroupT.h"

#include <algorithm>

PL_DEFINE_CLASS(FiringCommand);
PL_DEFINE_CLASS(SpreadCommand);
PL_DEFINE_CLASS(DefensiveCommand);

namespace {

constexpr double furtherShotIntervalMs = 100;

constexpr double quickestDecisionMs = 200;
constexpr double quickestRetryMs = 250;
constexpr double slowestDecisionMs = 1500;

constexpr int scatteredShots = 3;
constexpr double scatterWidth = 400;

} // namespace

FiringCommand::FiringCommand(const Armament& armament)
    : SquadCommand({armament.switchMs, armament.reloadMs}), armament_(armament)
{
}

void FiringCommand::listAtlases(plAtlasList& atlases, const Armament& armament)
{
    armament.projectile->listAtlases(atlases);
}

bool FiringCommand::spawnProjectile(Point aimPoint)
{
    return fire(arm().launchZone.pick(), clamped(aimPoint)) != nullptr;
}

// Counted from the first shot, since all are queued together: shots 1, 2 and 3 follow after 100,
// 200 and 300 ms.
double FiringCommand::delayOfFurtherShot(int n) const
{
    return n * furtherShotIntervalMs;
}

Point FiringCommand::clamped(Point aimPoint) const
{
    // x grows towards the fortress, so the smaller value is the one in front of it.
    return {arm().clampsAim ? std::min(aimPoint.x, MIN_CLICKRANGE) : aimPoint.x, aimPoint.y};
}

// Null when the range test refuses the shot; `load` passes the null on.
ProjectileElement* FiringCommand::fire(Point from, Point to, plName tag)
{
    return load(weapon().createProjectile(armament_.projectile, from, to, !arm().testsRange), tag);
}

ProjectileElement& FiringCommand::fireAnywhere(Point from, Point to, plName tag)
{
    constexpr bool ignoreRange = true;
    // Dereferencing relies on `createProjectile` refusing a shot for its range alone, a test that
    // is switched off here.
    return *load(weapon().createProjectile(armament_.projectile, from, to, ignoreRange), tag);
}

void FiringCommand::strike(LevelElement& projectile, LevelElement& target)
{
    target.collider().collide(projectile);
    projectile.collider().collide(target);
}

void FiringCommand::onPlayerProjectileTargetCollision(LevelElement& projectile, LevelElement& target)
{
    const DirectHits hits = arm().directHits;
    if (hits == DirectHits::all || (hits == DirectHits::fliers && target.tag().check(tags::flying_enemy)))
        strike(projectile, target);
}

ProjectileElement* FiringCommand::load(ProjectileElement* projectile, plName tag)
{
    if (projectile) {
        projectile->entity().setDamage(armament_.damage);
        projectile->entity().armorPierceRating = armament_.pierce;
        projectile->tag().add(tag);
        // Membership keeps an ended command alive: `onCommandEnded` and `onGroupEmpty` go by this
        // group.
        group().add(*projectile);
    }
    return projectile;
}

void FiringCommand::scheduleFurtherShots(Point aimPoint)
{
    // Each further shot runs the subclass's whole `spawnProjectile`. A row with 9 further shots
    // and two missiles a wave sends 10 waves, 20 missiles in all.
    for (int n = 1; n <= arm().furtherShots; ++n)
        action().delayMS(delayOfFurtherShot(n), &Self::spawnProjectile, aimPoint);
}

void FiringCommand::makeDecision()
{
    const Aiming& aiming = armament_.aiming;
    const double leadS = aiming.leadMs / 1000;
    if (aiming.kind == Aiming::Kind::atZone) {
        const Point place = aiming.zone(weapon());
        shoot({place.x + LevelElement::levelSpeed() * leadS, place.y});
    } else if (const LevelElement* target = chooseTarget()) {
        // A target at x 600 moving at 40, with a level speed of 10 and a lead of 500 ms, is aimed
        // at 600 + 50 * 0.5 = 625. Without a lead, the aim is its present place.
        shoot({target->x + (target->velX + LevelElement::levelSpeed()) * leadS, target->y()});
    } else {
        // No shot has been made, so no reload is spent; it only looks again.
        action().delayMS(rand(quickestRetryMs, slowestDecisionMs), &Self::makeDecision);
    }
}

// A target is kept for as long as it stays in the window.
LevelElement* FiringCommand::chooseTarget()
{
    const double near = weapon().minRange();
    const double far = weapon().maxRange();
    const auto* kept = link().get<LevelElement>("target");
    // `near` is the larger x. In a window from 1400 to 600, a target at 1000 is kept and one at
    // 1500 is given up for a new query.
    if (!kept || kept->x > near || kept->x < far)
        link().change(armament_.aiming.query(near, far), "target");
    return link().get<LevelElement>("target");
}

// A shot that the range test refuses costs the reload all the same.
void FiringCommand::shoot(Point aimPoint)
{
    playSound(arm().sound);
    // A point worked out ahead may lie outside the window, so this shot skips the range test.
    if (armament_.aiming.kind == Aiming::Kind::ahead)
        fireAnywhere(arm().launchZone.pick(), aimPoint);
    else
        spawnProjectile(aimPoint);
    scheduleFurtherShots(aimPoint);
    finishAction();
}

void FiringCommand::onCreate()
{
    weapon().setBallistics(arm().ballistics);
    Super::onCreate();
}

void FiringCommand::onRecharged()
{
    if (armament_.aiming.kind == Aiming::Kind::byTap)
        return;
    // Even a command that decides at once waits one tick.
    if (armament_.aiming.decidesAtOnce)
        action().delayF(1, &Self::makeDecision);
    else
        action().delayMS(rand(quickestDecisionMs, slowestDecisionMs), &Self::makeDecision);
}

void FiringCommand::onCommandEnded()
{
    // A decision still pending would fire for a unit that has moved on. With nothing in flight the
    // command is released here; otherwise `onGroupEmpty` does it.
    action().cancel(&Self::makeDecision);
    if (group().count() == 0 || (arm().takesShotsAlong && armament_.aiming.kind == Aiming::Kind::byTap))
        release();
}

void FiringCommand::onPlayerInteractionTap(double x, double y)
{
    if (armament_.aiming.kind != Aiming::Kind::byTap || !takesTap())
        return;
    // Unlike in `shoot`, a refused tap returns before `finishAction`, so it costs no reload.
    if (!spawnProjectile({x, y})) {
        shout(msg::ProjectileFailRange, x, y);
        return;
    }
    playSound(arm().sound);
    shout(msg::ProjectileSuccess, x, y);
    scheduleFurtherShots({x, y});
    finishAction();
}

void FiringCommand::onGroupEmpty()
{
    // The group also runs empty between the shots of a command that is still in use.
    if (commandEnded())
        release();
}

bool SpreadCommand::spawnProjectile(Point aimPoint)
{
    const Point from = arm().launchZone.pick();
    const Point to = clamped(aimPoint);
    // The aimed shot alone faces the range test. If it passes, three more leave from the same
    // point, strewn along x only, whether or not they land in the window.
    if (!fire(from, to))
        return false;
    for (int i = 0; i < scatteredShots; ++i)
        fireAnywhere(from, {to.x + rand2(scatterWidth), to.y});
    return true;
}

bool DefensiveCommand::sendCarrier(Point from, Point to)
{
    ProjectileElement* carrier = fire(from, to, tags::player_defensive_projectile);
    if (!carrier)
        return false;
    // The carrier needs something to hit, so a collider is placed at its destination. Their
    // collision is what opens the shield.
    auto& point = create<DefensiveProjectileCollider>();
    point.setupProjectile({.from = to});
    carrier->projectile().registerDefensiveTarget(point);
    return true;
}

void DefensiveCommand::spawnDefensiveExplosion(Point at)
{
    // The shield does not pass through `load`, so the row's damage and pierce are not applied to
    // it.
    ProjectileElement& shield = create(shieldType());
    shield.setupProjectile({.from = at});
    shield.tag().add(tags::enemy_projectile_target);
}

// The arm's `directHits` is not consulted here, as what is struck is the carrier's own target
// point.
void DefensiveCommand::onPlayerProjectileTargetCollision(LevelElement& carrier, LevelElement& point)
{
    strike(carrier, point);
    spawnDefensiveExplosion(carrier.position());
}

void DefensiveCommand::onEnemyProjectileDefensiveCollision(LevelElement& enemyProjectile, LevelElement& shield)
{
    enemyProjectile.collider().defensiveCollide(shield);
    shield.collider().collide(enemyProjectile);
}
