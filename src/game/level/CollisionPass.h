#pragma once

#include "game/gobs/Collider.h"
#include "game/level/ShapeIndex.h"

#include <vector>

/// Finds every hit of a tick, after all has moved, and hands each to whoever decides what it does.
class CollisionPass {
public:
    void run();

private:
    void playerShotsAgainstEnemies();
    void defensiveShotsAgainstTheirTargets();
    void enemyShotsAgainstTheFortress();

    void strikeEnemies(LevelElement& shot);
    /// Again after anything that may have changed them: a hit, or a shot that bursts as it lands.
    void measureEnemies();

    /// Kept from tick to tick only for their memory. Nothing is freed or reused before the tick is over, so the
    /// pointers stay good even where a hit releases an element.
    std::vector<LevelElement*> shots_;
    std::vector<LevelElement*> enemies_;
    std::vector<LevelElement*> shields_;
    /// The shapes of `enemies_`, side by side, because every shot is tested against all of them.
    std::vector<PlacedShape> enemyShapes_;
    /// For a crowd, the same shapes by where they stand, made anew for the first shot after they change.
    ShapeIndex enemyIndex_;
    bool indexed_ = false;
};
