#include "support/Allocations.h"
#include "support/Battle.h"
#include "support/Sling.h"

#include "game/gobs/HealthBar.h"
#include "game/player/projectiles/ProjectileMotion.h"
#include "game/utils/Assets.h"

namespace {

constexpr int enemyCount = 200;
constexpr int shotCount = 500;

/// Has all that a goblin has to place and animate on each tick.
class Walker : public Dummy {
    PL_CLASS(Walker, Dummy);

public:
    static void listAtlases(plAtlasList& atlases) { atlases.emplace_back("dartGoblin_standard"); }

private:
    void onStart() override
    {
        healthBar().setup();
        createActor(layer::gpuLevel).addAnimationUsingTexturesFromLibraryAtlas("dartGoblin_standard", "walk");
        actor().play("walk");
    }
};

class Bolt : public ProjectileMotionRotation {
    PL_CLASS(Bolt, ProjectileMotionRotation);

public:
    static void listAtlases(plAtlasList& atlases) { atlases.emplace_back("arrow_rot"); }

    void setupProjectile(const Launch& launch) override
    {
        setup("arrow_rot", launch);
        collider().circle(20);
    }
};

/// The shots creep along above the enemies' heads, so that every tick tests every pair and nothing ends.
struct CrowdedBattle : Battle {
    CrowdedBattle()
    {
        Sling::enrol();
        start({.squads = {{"Sling"}}});
        halt();
        loadAssets(Bolt::Class);
        for (int i = 0; i < enemyCount; ++i)
            spawn(Walker::Class, 100 + 7 * i);
        CommandWeapon& weapon = arm().currentCommand()->weapon();
        for (int i = 0; i < shotCount; ++i) {
            const Point from{200 + 3.0 * i, 300.0 + i};
            weapon.createProjectile(Bolt::Class, from, {from.x - 0.01, from.y}, true)
                ->tag()
                .add(tags::player_projectile);
        }
        tick(10);
    }
};

void BareOverlapTests200By500(benchmark::State& state)
{
    const CrowdedBattle battle;
    const auto shapesOf = [](plName tag) {
        std::vector<PlacedShape> shapes;
        for (LevelElement* element : Battle::tagged(tag))
            shapes.push_back(element->collider().placed());
        return shapes;
    };
    auto enemies = shapesOf(tags::enemy);
    auto shots = shapesOf(tags::player_projectile);
    for (auto _ : state) {
        benchmark::DoNotOptimize(enemies.data());
        int hits = 0;
        for (const PlacedShape& shot : shots)
            for (const PlacedShape& enemy : enemies)
                hits += enemy.overlaps(shot);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BareOverlapTests200By500)->Unit(benchmark::kMicrosecond);

void BattleTick200By500(benchmark::State& state)
{
    CrowdedBattle battle;
    {
        const AllocationCounter counter(state);
        for (auto _ : state)
            battle.tick();
    }
    if (Battle::tagged(tags::player_projectile).size() != shotCount)
        state.SkipWithError("shots were lost, so less was measured than is claimed");
}
BENCHMARK(BattleTick200By500)->Unit(benchmark::kMicrosecond);

} // namespace
