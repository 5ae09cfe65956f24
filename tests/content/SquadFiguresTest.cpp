#include "core/data/SquadData.h"
#include "game/player/BurdenDrake.h"
#include "game/player/commands/FiringCommand.h"
#include "platform/Files.h"
#include "support/Battle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

// The war room shows the figures of squads.xml, which nothing in a battle reads.

namespace {

/// Their shots go wherever they are sent, or nowhere else, so their panes show that instead of the weapon's window.
constexpr std::string_view unboundByTheirWindow[] = {"BruteMage_cinder", "BruteMage_rageRain", "Siege_murderhole",
                                                     "Siege_murderhole_physical"};

double amountShownBy(std::string_view icon, const Damage& damage)
{
    return icon == "tz_symbols_physical_lg"    ? damage.physical
           : icon == "tz_symbols_structure_lg" ? damage.structural
           : icon == "tz_symbols_rage_lg"      ? damage.rage
           : icon == "tz_symbols_cinder_lg"    ? damage.cinder
                                               : 0;
}

/// Has the unit fire once, and adds up the damage that all of its projectiles carry.
double damageOfOneVolley(Battle& battle, FiringCommand& command)
{
    constexpr int ticksOfTheLongestVolley = 60;
    const double x = std::midpoint(command.weapon().minRange(), command.weapon().maxRange());
    if (command.armament().aiming.kind == Aiming::Kind::byTap) {
        Battle::tap(x, command.armament().name == "Longbow_antiair" ? 300 : Scene::groundY);
    } else {
        const double farthestOnScreen = 100;
        battle.dummy(std::max(x, farthestOnScreen)).tag().add(tags::flying_enemy);
        battle.runUntil([&] { return !command.ready(); }, 5000);
    }

    std::vector<plHandle<LevelElement>> counted;
    double total = 0;
    for (int tick = 0; tick < ticksOfTheLongestVolley; ++tick, battle.tick()) {
        for (LevelElement* shot : Battle::tagged(tags::player_projectile)) {
            if (std::ranges::count(counted, shot, &plHandle<LevelElement>::get) == 0) {
                const Damage& damage = counted.emplace_back(shot)->entity();
                total += damage.physical + damage.structural + damage.rage + damage.cinder;
            }
        }
    }
    return total;
}

/// The middle of a goblin on its feet, which is where a player taps at one.
constexpr double goblinMiddleY = Scene::groundY - 50;

/// The smallest battle x from which a tap at that height is taken, wherever in its launch zone the shot starts. Past
/// that point the weapon's own far edge, which counts where the shot comes down, refuses some shots.
double farthestSureTap(FiringCommand& command)
{
    const LaunchZone& zone = command.armament().arm.launchZone;
    const Point corner = {BurdenDrake::post.x + zone.centre.x, BurdenDrake::post.y + zone.centre.y};
    const Point corners[] = {corner,
                             {corner.x + zone.size.x, corner.y},
                             {corner.x, corner.y - zone.size.y},
                             {corner.x + zone.size.x, corner.y - zone.size.y}};
    double x = command.weapon().maxRange();
    for (; x < command.weapon().minRange(); ++x) {
        const Point aim{x, goblinMiddleY};
        if (std::ranges::all_of(
                corners, [&](Point from) { return command.weapon().reaches(command.weapon().launchFor(from, aim)); }))
            break;
    }
    return x;
}

void expectRangeAsShown(const SquadData& squad, FiringCommand& command)
{
    const SquadData::Range shown = squad.range();
    if (const Aiming::Zone zone = command.armament().aiming.zone) {
        for (int shot = 0; shot < 50; ++shot)
            EXPECT_THAT(zone(command.weapon()).x, testing::AllOf(testing::Ge(shown.far), testing::Le(shown.near)));
    } else if (std::ranges::count(unboundByTheirWindow, command.armament().name) == 0) {
        EXPECT_EQ(shown.near, command.weapon().minRange());
        // Where the player aims, the far flag stands where taps at a goblin start to be taken.
        const bool aimedByTap = command.armament().aiming.kind == Aiming::Kind::byTap;
        const double far = command.weapon().maxRange();
        const double firstTaken = aimedByTap && command.armament().arm.testsRange ? farthestSureTap(command) : far;
        // Beyond the left edge of the screen, where the flag cannot go, it does not matter.
        if (firstTaken > std::max(0.0, far))
            EXPECT_THAT(shown.far, testing::AllOf(testing::Ge(firstTaken), testing::Lt(firstTaken + 10)));
        else
            EXPECT_EQ(shown.far, far);
    }
}

void expectWeaponAsShown(const SquadData& squad, Battle& battle, FiringCommand& command)
{
    const Armament& armament = command.armament();
    EXPECT_EQ(squad.passive(), armament.aiming.kind != Aiming::Kind::byTap);
    EXPECT_EQ(squad.command().armorPierce(), armament.pierce);

    // The bolts of the storm come in all sizes, and its pane shows their mean.
    const double leeway = armament.name == "BruteMage_rageRain" ? 0.15 * squad.damage().value : 0;
    const double damage = damageOfOneVolley(battle, command);
    EXPECT_NEAR(squad.damage().value, damage, leeway);
    if (damage > 0) {
        EXPECT_GT(amountShownBy(squad.command().damageTypeIcon(), armament.damage), 0);
        expectRangeAsShown(squad, command);
    }
}

std::vector<SquadData> readSquads()
{
    const platform::HeadlessHost host;
    return viewsOf<SquadData>(plXml::parse(*platform::readFile("squads.xml"))->children("squad"));
}

TEST(SquadFigures, APaneShowsWhatTheCommandDoes)
{
    const auto squads = readSquads();
    ASSERT_FALSE(squads.empty());
    for (const SquadData& squad : squads) {
        SCOPED_TRACE(squad.title());
        Battle battle;
        battle.start({.squads = {{std::string(squad.command().link())}}});
        Battle::halt();
        Command& command = *battle.arm().currentCommand();

        EXPECT_EQ(squad.equip().value * 1000, command.weapon().switchRecharge());
        // Research that works for as long as it is on has nothing to reload.
        if (squad.category() != "research" || squad.reload().value > 0) {
            EXPECT_EQ(squad.reload().value * 1000, command.weapon().reloadRecharge());
        }
        if (auto* firing = command.as<FiringCommand>())
            expectWeaponAsShown(squad, battle, *firing);
        else
            EXPECT_EQ(squad.damage().value, 0);
        EXPECT_THAT(pl::takeFaults(), testing::IsEmpty());
    }
}

} // namespace
