/*
 * Sets off a blast whose picture outlasts its harm.
 */
#include "game/enemies/projectiles/RageBomb.h"

#include "game/enemies/projectiles/Harm.h"

PL_DEFINE_CLASS(RageBomb);

namespace {
constexpr double blastRadius = 50;
constexpr double harmfulMs = 250;
} // namespace

const plVariant<RageBomb> DartGoblin_Rage_Bomb{{"DartGoblin_Rage_Bomb", {.rage = 40}}},
    Glider_Rage_Bomb{{"Glider_Rage_Bomb", {.rage = 40}}};

void RageBomb::setupProjectile(const Launch& launch)
{
    setup(atlas, launch.from);
    projectile().manualRelease = true;
    collider().circle(blastRadius);
    makeHarmful(*this, variant_.damage);
    // After a quarter of a second the collider shrinks to radius 0, while the explosion itself is
    // left to play on.
    action().delayMS(harmfulMs, &Self::shrinkCollider);
}
