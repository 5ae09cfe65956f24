/*
 * Turns a body description into a working enemy and sends its shots, blows and bombs alike through
 * `launch`, which tags them as the enemy's. `build` has to run first, since `animate` and `fall`
 * use the atlas it stores.
 */
#include "game/enemies/Combatant.h"

#include "game/player/Creature.h"
#include "game/player/projectiles/ProjectileElement.h"

PL_DEFINE_CLASS(Combatant);

namespace {
constexpr Point meleeReach{300, -112};
}

void Combatant::build(const Body& body)
{
    setup();
    body.fit(*this);
    createActor(body.layerName);
    // Stores a view of the name and not the text, which has to outlive the enemy, as a string
    // literal does.
    atlas_ = body.atlas;
}

void Combatant::fall(plName animation, double fps, plName layerName)
{
    leaveRemains(*this, atlas_, animation, fps, layerName);
}

void Combatant::groupStates(plName groupName, std::initializer_list<plName> states)
{
    for (const plName stateName : states)
        $group(stateName, groupName);
}

void Combatant::arm(const EnemyBallistics& ballistics, plName weapon)
{
    gob<EnemyWeapon>(weapon).setBallistics(ballistics);
}

void Combatant::fire(plType<ProjectileElement> shot, Point muzzle, plName weapon)
{
    // No shot is made while there is no fortress to aim at.
    if (Creature* fortress = Creature::current())
        launch(shot, {x + muzzle.x, y() + muzzle.y}, fortress->makeTargetPoint(), weapon);
}

void Combatant::strike(plType<ProjectileElement> blow, plName weapon)
{
    launch(blow, {x + meleeReach.x, y() + meleeReach.y}, {}, weapon);
}

void Combatant::launch(plType<ProjectileElement> type, Point from, std::optional<Point> target, plName weapon)
{
    // The weapon may return null, and then there is nothing to tag.
    if (ProjectileElement* shot = gob<EnemyWeapon>(weapon).createProjectile(type, from, target))
        shot->tag().add(tags::enemy_projectile);
}

void Combatant::explode(plType<ProjectileElement> bomb, Point at)
{
    playSound("explode");
    launch(bomb, at);
    delayRelease();
}
