#include "support/Allocations.h"
#include "support/Battle.h"
#include "support/Sling.h"

#include "game/gobs/HealthBar.h"
#include "game/player/projectiles/ProjectileMotion.h"
#include "game/utils/Assets.h"

namespace {

constexpr int shotCount = 500;

/// Where the crowd stands, so that every count of enemies fits on the field.
constexpr double crowdLeft = 100;
constexpr double crowdWidth = 1400;

/// The crowds that show how the costs grow: that of the old benchmarks, five times as many, and five times that.
void crowds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
}

/// Has all that a goblin has to place and animate on each tick.
class Walker : public Dummy {
    PL_CLASS(Walker, Dummy);

public:
    static void listAtlases(plAtlasList& atlases) { atlases.emplace_back("dartGoblin_standard"); }

protected:
    void onStart() override
    {
        healthBar().setup();
        createActor(layer::gpuLevel).addAnimationUsingTexturesFromLibraryAtlas("dartGoblin_standard", "walk");
        actor().play("walk");
    }
};

/// A goblin that steps to and fro on the spot, so that every tick places its sprites somewhere new.
class Pacer : public Walker {
    PL_CLASS(Pacer, Walker);

    /// Design units per second.
    static constexpr double stepSpeed = 30;

    void onStart() override
    {
        Walker::onStart();
        velX = stepSpeed;
        $activate("pace");
    }

    PL_METHOD(void, $pace_onUpdate)() { velX = -velX; }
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
    explicit CrowdedBattle(int enemyCount, plType<LevelElement> enemyClass = Walker::Class)
    {
        Sling::enrol();
        start({.squads = {{"Sling"}}});
        halt();
        loadAssets(Bolt::Class);
        for (int i = 0; i < enemyCount; ++i)
            spawn(enemyClass, crowdLeft + crowdWidth * i / enemyCount);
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

void BareOverlapTests(benchmark::State& state)
{
    const CrowdedBattle battle(static_cast<int>(state.range(0)));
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
BENCHMARK(BareOverlapTests)->Apply(crowds);

void tickCrowd(benchmark::State& state, plType<LevelElement> enemyClass)
{
    CrowdedBattle battle(static_cast<int>(state.range(0)), enemyClass);
    {
        const AllocationCounter counter(state);
        for (auto _ : state)
            battle.tick();
    }
    if (Battle::tagged(tags::player_projectile).size() != shotCount)
        state.SkipWithError("shots were lost, so less was measured than is claimed");
}

void BattleTick(benchmark::State& state)
{
    tickCrowd(state, Walker::Class);
}
BENCHMARK(BattleTick)->Apply(crowds);

/// The same crowd, none of which stands still: what a marching horde costs to place.
void PacingCrowdTick(benchmark::State& state)
{
    tickCrowd(state, Pacer::Class);
}
BENCHMARK(PacingCrowdTick)->Apply(crowds);

/// Setting up a battle, filling it and clearing it away again, as a player's battle begins and ends.
void BattleLife(benchmark::State& state)
{
    for (auto _ : state) {
        const CrowdedBattle battle(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(&battle);
    }
}
BENCHMARK(BattleLife)->Apply(crowds);

} // namespace
