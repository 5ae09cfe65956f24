/*
 * Holds the table of enemy spells and boulders, each row joining a set of looks, a damage and a
 * burst. setupProjectile picks a look and arms the missile, and the collision methods in the
 * header show the row's burst.
 */
#include "game/enemies/projectiles/EnemyMissile.h"

#include "game/enemies/projectiles/Harm.h"

PL_DEFINE_CLASS(EnemyMissile);

namespace {

constexpr double hitRadius = 20;

// Even a single look is kept in an array, because a row holds a span. The span does not own its
// strings, so these arrays must stay in static storage.
constexpr std::string_view magic[] = {"magicMissile"};
constexpr std::string_view cinder[] = {"magicMissile_cinder"};
constexpr std::string_view fireball[] = {"elementalFireball"};
constexpr std::string_view boulders[] = {"boulder01", "boulder02", "boulder03"};

constexpr EnemyMissile::Impact magicHit{"magicMissileHit", 12};
constexpr EnemyMissile::Impact cinderHit{"magicMissileHit_cinder"};
// With a drop of 3, a fireball that hits an element at y 100 bursts at 103; on the ground the drop
// is not applied.
constexpr EnemyMissile::Impact fireballHit{.atlas = "cinderFireballHit", .drop = 3};
constexpr EnemyMissile::Impact boulderHit{"boulderHit"};

} // namespace

const plVariant<EnemyMissile> BattleMage_MagicMissile{{"BattleMage_MagicMissile", magic, {.physical = 20}, magicHit}},
    BattleMage_MagicMissile_Cinder{{"BattleMage_MagicMissile_Cinder", cinder, {.cinder = 10}, cinderHit}},
    WizardTower_MagicMissile_Standard{{"WizardTower_MagicMissile_Standard", magic, {.physical = 15}, magicHit}},
    WizardTower_MagicMissile_Cinder{{"WizardTower_MagicMissile_Cinder", cinder, {.cinder = 20}, cinderHit}},
    GoblinCastle02_MagicMissile_Cinder{{"GoblinCastle02_MagicMissile_Cinder", cinder, {.cinder = 20}, cinderHit}},
    Elemental_Cinder_Fireball{{"Elemental_Cinder_Fireball", fireball, {.physical = 10, .cinder = 30}, fireballHit}},
    Elemental_Rock_Boulder{{"Elemental_Rock_Boulder", boulders, {.physical = 20}, boulderHit}};

void EnemyMissile::listAtlases(plAtlasList& atlases, const Variant& variant)
{
    // Whichever look may be picked at launch has to be listed, so a boulder lists all three.
    atlases.insert(atlases.end(), variant.looks.begin(), variant.looks.end());
    atlases.push_back(variant.impact.atlas);
}

void EnemyMissile::setupProjectile(const Launch& launch)
{
    setup(pick(variant_.looks), launch);
    collider().circle(hitRadius);
    makeHarmful(*this, variant_.damage);
}
