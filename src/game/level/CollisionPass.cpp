#include "game/level/CollisionPass.h"

#include "game/player/Creature.h"

namespace {

/// So many enemies, and the shots are tested only against those that stand where they fly.
constexpr std::size_t crowd = 64;

void collect(plName tag, std::vector<LevelElement*>& elements)
{
    elements.clear();
    for (plElement* tagged : plTagT::getObjects(tag))
        if (auto* element = tagged->as<LevelElement>())
            elements.push_back(element);
}

void testGroundAndScreen(LevelElement& shot)
{
    if (shot.alive())
        shot.projectile().testGroundCollision();
    if (shot.alive())
        shot.projectile().testScreenCollision();
}

} // namespace

void CollisionPass::run()
{
    playerShotsAgainstEnemies();
    defensiveShotsAgainstTheirTargets();
    enemyShotsAgainstTheFortress();
}

void CollisionPass::playerShotsAgainstEnemies()
{
    collect(tags::player_projectile, shots_);
    if (shots_.empty())
        return;
    collect(tags::enemy, enemies_);
    measureEnemies();
    for (LevelElement* shot : shots_) {
        if (shot->alive())
            strikeEnemies(*shot);
        const bool flying = shot->alive();
        testGroundAndScreen(*shot);
        // One that bursts as it lands may have changed the shapes of those that the burst reached.
        if (flying && !shot->alive())
            measureEnemies();
    }
}

void CollisionPass::strikeEnemies(LevelElement& shot)
{
    PlacedShape shape = shot.collider().placed();
    std::size_t from = 0;
    // In a crowd, the index finds the first hit; from there on, any hit may change the shapes, so they are tested
    // in turn as in a small battle.
    if (enemyShapes_.size() >= crowd) {
        if (!indexed_)
            enemyIndex_.build(enemyShapes_);
        indexed_ = true;
        const auto first = enemyIndex_.firstHit(shape, [this](std::size_t i) { return enemies_[i]->alive(); });
        if (!first)
            return;
        from = *first;
    }
    for (std::size_t i = from, count = enemyShapes_.size(); i < count; ++i) {
        if (!enemyShapes_[i].overlaps(shape) || !enemies_[i]->alive())
            continue;
        shot.creator()->callMethod(msg::onPlayerProjectileTargetCollision, shot, *enemies_[i]);
        // A hit can change shapes, and not only its target's: a burst can wake a pile of rocks into a giant.
        measureEnemies();
        if (!shot.alive())
            return;
        shape = shot.collider().placed();
    }
}

void CollisionPass::measureEnemies()
{
    indexed_ = false;
    enemyShapes_.resize(enemies_.size());
    // Those that have died are not tested again, and one released at once has no collider left to ask.
    for (std::size_t i = 0; i < enemies_.size(); ++i)
        if (enemies_[i]->alive())
            enemyShapes_[i] = enemies_[i]->collider().placed();
}

void CollisionPass::defensiveShotsAgainstTheirTargets()
{
    collect(tags::player_defensive_projectile, shots_);
    for (LevelElement* shot : shots_) {
        if (!shot->alive())
            continue;
        LevelElement* target = shot->projectile().defensiveTarget();
        if (target && shot->collider().testCollision(*target))
            shot->creator()->callMethod(msg::onPlayerProjectileTargetCollision, *shot, *target);
        testGroundAndScreen(*shot);
    }
}

void CollisionPass::enemyShotsAgainstTheFortress()
{
    collect(tags::enemy_projectile, shots_);
    collect(tags::enemy_projectile_target, shields_);
    for (LevelElement* shot : shots_) {
        Creature* const fortress = plGlobalsT::get(key::creature);
        if (!fortress)
            return;
        if (shot->alive() && !shot->projectile().hasDealtDamage(*fortress) &&
            fortress->collider().testCollision(*shot)) {
            fortress->collider().collide(*shot);
            if (fortress->released())
                return;
            if (!shot->released())
                shot->collider().collide(*fortress);
        }
        for (LevelElement* shield : shields_)
            if (shot->alive() && shield->alive() && shield->collider().testCollision(*shot))
                shield->creator()->callMethod(msg::onEnemyProjectileDefensiveCollision, *shot, *shield);
        testGroundAndScreen(*shot);
    }
}
