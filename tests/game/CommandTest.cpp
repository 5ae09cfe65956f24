/*
 * Runs squad commands through short battles and checks what they hit, cost, shout and leave
 * behind. Most cases call ready, which starts a battle, halts the fortress and arms a unit; they
 * then place dummies, tap, let the game run and read damage, tags and shouts. The parameterized
 * suite takes its names from the class registry and puts each constructible command through one
 * shared scenario, while the other cases pin down single rules. Shots can be inspected only while
 * they are in flight, so those cases look at them before letting more time pass. x grows toward
 * the fortress and y grows downward.
 */
#include "support/BattleTest.h"
#include "support/Sling.h"
#include "support/Ticks.h"

#include "core/data/EnemyData.h"
#include "game/gobs/Collectable.h"
#include "game/player/projectiles/Rocks.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "platform/Random.h"

#include <numbers>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Reads the class registry instead of a list kept here, so a new constructible class in the
// package joins the parameterized suite by itself.
std::vector<std::string> allCommands()
{
    std::vector<std::string> names;
    for (const plClass* type : plClass::all())
        if (type->package() == "game.player.commands" && type->constructible())
            names.emplace_back(type->name());
    return names;
}

/// Its atlas has no frames for it.
class Blast : public ExplosionProjectile {
    PL_CLASS(Blast, ExplosionProjectile);

public:
    void setupProjectile(const Launch& launch) override { setup("catapultRock01", launch.from); }
};

class Commands : public BattleTest {
protected:
    /// A battle at a standstill in which one unit of this command is ready.
    Command& ready(const std::string& link, int units = 1)
    {
        start({.squads = {{link, units}}});
        // Dummies drift along at 50 units a second while the fortress walks. The halt keeps each
        // at the x it was given, so ranges and tap points stay valid.
        halt();
        return *arm().currentCommand();
    }

    // dummy takes no height, so the flier is lifted by a move of its own. The tag is needed as
    // well: a thud rock, for one, tells fliers from troops by the tag and not by how high they
    // are.
    Dummy& flier(double x, double y)
    {
        Dummy& made = dummy(x);
        made.moveTo({made.x, y});
        made.tag().add(tags::flying_enemy);
        return made;
    }

    // Turns a dummy into something to collect: it no longer counts as an enemy, and whoever picks
    // it up brings in 10 treasure.
    Dummy& pile(double x)
    {
        Dummy& made = dummy(x);
        made.enemy().setIsEnemy(false);
        made.enemy().loot = 10;
        made.collectable().radius = 35;
        return made;
    }

    /// Hangs in the air and does no harm until something catches it.
    LevelElement& enemyShot(Point at)
    {
        auto& shot = level().create<Pebble>();
        shot.setupProjectile({.from = at});
        shot.tag().add(tags::enemy_projectile);
        return shot;
    }

    static std::size_t shotsInFlight() { return tagged(tags::player_projectile).size(); }

    /// All that research can change, as one number.
    static double bonuses()
    {
        auto& weapon = player().gob<CommandWeapon>("gauge");
        const Entity& walls = fortress().entity();
        // Each weakness is 1 without research, so 3 minus their sum starts at 0 and grows as
        // research lowers them: one weakness at 0.9 adds 0.1.
        double sum = player().xpBonus + player().bountyBonus + 3 -
                     (walls.physicalWeakness + walls.cinderWeakness + walls.rageWeakness);
        // One gauge weapon is relabelled for each category in turn, which gives nine readings. A
        // bonus in a category not listed here would go unnoticed.
        for (const char* category : {"soldier", "siege", "magic"}) {
            weapon.rangeCategory = weapon.rechargeCategory = weapon.damageCategory = category;
            sum += weapon.getRangeBonus() + weapon.getReloadBonus() + weapon.getDamageBonus();
        }
        return sum;
    }
};

// The parameterized suite below runs over whatever the registry holds, so a command that dropped
// out of it would merely make that suite shorter. The fixed count turns such a loss into a failure
// and has to change when a command is added or removed.
TEST(CommandRegistry, HoldsNinetyFour)
{
    EXPECT_EQ(allCommands().size(), 94);
}

class EveryCommand : public Commands, public testing::WithParamInterface<std::string> {};

// Offers something to every kind of command at once, since the scenario does not know what the
// command under test does. It must stay idle until it is armed, then show an effect, and after
// being switched off take back its shots, target marks, bonuses and spent points.
TEST_P(EveryCommand, ArmsActsAndLeavesNothingBehind)
{
    start({.squads = {{GetParam()}}});
    halt();
    // At full health a healing command would have nothing to mend, and its effect could not be
    // seen.
    fortress().entity().setHealth(fortress().entity().maxHealth / 2);
    std::vector<Dummy*> targets;
    for (double x = 50; x < 2000; x += 50)
        targets.push_back(&dummy(x));
    targets.push_back(&flier(1000, 500));
    pile(900);
    // Seven columns by five rows give 35 hanging shots for commands that catch enemy fire.
    for (double x = 1100; x <= 1700; x += 100)
        for (double y = 400; y <= 800; y += 100)
            enemyShot({x, y});
    const std::size_t enemyShots = tagged(tags::enemy_projectile).size();
    const unsigned points = player().totalCommandPoints();
    // Any one sign is enough: damage dealt, health regained, treasure, a caught enemy shot, a
    // research bonus or a gained command point.
    const auto hasActed = [&] {
        return std::ranges::any_of(targets, [](Dummy* target) { return target->damageTaken() > 0; }) ||
               fortress().entity().health() > fortress().entity().maxHealth / 2 || player().treasure() > 0 ||
               tagged(tags::enemy_projectile).size() < enemyShots || bonuses() > 0 ||
               player().totalCommandPoints() > points;
    };

    // toggle only starts the arming, so the wait can be watched. The handle turns empty once the
    // command is gone, which is checked at the end.
    const plHandle<Command> command = toggle().currentCommand();
    ASSERT_TRUE(command);
    // Stops 100 ms before the arming is due; an effect up to here would mean the command acts
    // before it is ready.
    run(command->rechargeTotal() - 100);
    EXPECT_FALSE(hasActed());

    // Near, far and up in the air: every weapon accepts one of them.
    constexpr Point taps[] = {{1500, 1056}, {950, 1056}, {300, 1056}, {1000, 460}, {1300, 600}};
    // 200 rounds of 700 ms allow up to 140 seconds, which also covers commands that act only after
    // two minutes.
    for (int attempt = 0; attempt < 200 && !hasActed(); ++attempt) {
        // Halving the attempt gives each place two taps in a row: attempts 0 and 1 use the first,
        // 8 and 9 the fifth, and 10 starts again.
        const Point place = taps[attempt / 2 % std::size(taps)];
        if (!squad().isAuto())
            tap(place.x, place.y);
        run(700);
    }
    EXPECT_TRUE(hasActed());

    toggle();
    // Shots already in flight may keep their command alive, so they get time to end before the
    // handle is checked.
    run(15'000);
    EXPECT_FALSE(command);
    EXPECT_EQ(shotsInFlight(), 0);
    EXPECT_THAT(tagged(tags::enemy_projectile_target), IsEmpty());
    // Bonuses are added and taken away again as floating-point numbers, so a tiny remainder is
    // allowed.
    EXPECT_NEAR(bonuses(), 0, 1e-12);
    EXPECT_EQ(player().commandPoints(), player().totalCommandPoints());
}

// The command's name serves as the name of the case, so names have to be unique and fit for a test
// name.
INSTANTIATE_TEST_SUITE_P(, EveryCommand, testing::ValuesIn(allCommands()), [](const auto& info) { return info.param; });

// The first tap is out of range and must leave the bow ready and silent. The second is accepted at
// 1016, above the ground, and the report has to carry that height unchanged.
TEST_F(Commands, ARefusedTapCostsNothingAndAnAcceptedOneReportsWhereItReallyWas)
{
    Command& bow = ready("Longbow_arc");
    tap(1900, 1056);
    EXPECT_EQ(shouted.back(), "ProjectileFailRange 1900 1056");
    EXPECT_TRUE(bow.ready());
    EXPECT_THAT(sounds, IsEmpty());

    Dummy& target = dummy(700);
    tap(700, 1016);
    EXPECT_THAT(shouted, Contains("ProjectileSuccess 700 1016"));
    EXPECT_EQ(bow.rechargeTotal(), 2000);
    run(3000);
    EXPECT_EQ(target.damageTaken(), 10);
    EXPECT_THAT(sounds, ElementsAre("Bow_TYpes"));
}

// In one tick of 1/30 second gravity adds g/30 to the speed, and moving at that speed covers
// g/900. An arrow that moved first would not have changed its height in this tick.
TEST_F(Commands, AnArrowFeelsGravityBeforeItMovesAndPointsAlongItsPath)
{
    ready("Longbow_arc");
    tap(700, 1056);
    auto& arrow = *tagged(tags::player_projectile)[0]->as<ProjectileMotionRotation>();
    const double y = arrow.y();
    arrow.velY = 0;
    tick();
    EXPECT_NEAR(arrow.y() - y, arrow.gravity() / 900, 1e-6);
    EXPECT_DOUBLE_EQ(arrow.rot(), -std::numbers::pi / 2);
}

TEST_F(Commands, AVolleyUnderWayIsFinishedAfterTheUnitIsSwitchedOff)
{
    ready("Longbow_rapid");
    tap(700, 1056);
    toggle();
    // The last of the three arrows leaves on the sixth tick, 200 ms after the tap, so 250 ms is
    // enough for the volley while all three are still in the air.
    run(250);
    EXPECT_EQ(shotsInFlight(), 3);
}

// A tap comes between two ticks, and what it starts counts every tick whole from the next one on, as every wait of the
// clock does: 1000 ms are 30 ticks, whenever in the gap the tap came.
TEST_F(Commands, AReloadStartedByATapEndsOnTheTickThatCompletesItCountedFromTheNext)
{
    Command& bow = ready("Longbow_arc");
    for (const auto& [reloadMs, ticksLong] : {std::pair{1000, 30}, {2000, 60}}) {
        // A tick lasts 33.3 ms, so these taps come just after one tick, in the middle of the gap
        // and just before the next.
        for (const double sinceTickMs : {1.0, 20.0, 33.0}) {
            bow.weapon().setReloadRecharge(reloadMs);
            ticks::next(host);
            run(sinceTickMs);
            tap(700, 1056);
            ASSERT_EQ(bow.rechargeTotal(), reloadMs);
            EXPECT_EQ(ticks::until(host, [&] { return bow.ready(); }), ticksLong)
                << reloadMs << " ms tapped " << sinceTickMs << " ms after a tick";
        }
    }
}

TEST_F(Commands, TheRapidBowsLaterArrowsLeaveOnTheThirdAndSixthTicksAfterTheTap)
{
    Command& bow = ready("Longbow_rapid");
    for (const double sinceTickMs : {1.0, 20.0, 33.0}) {
        // Departures are read from a rising count, so arrows of the previous round must have
        // landed first or their landing could hide one.
        ASSERT_TRUE(runUntil([&] { return bow.ready() && shotsInFlight() == 0; }, 10'000));
        ticks::next(host);
        run(sinceTickMs);
        tap(700, 1056);
        ASSERT_EQ(shotsInFlight(), 1);
        std::vector<int> leftOnTicks;
        // The third tick is 100 ms and the sixth 200 ms after the tap; two further ticks show that
        // no fourth arrow follows.
        for (int tick = 1; tick <= 8; ++tick) {
            const std::size_t before = shotsInFlight();
            ticks::next(host);
            if (shotsInFlight() > before)
                leftOnTicks.push_back(tick);
        }
        EXPECT_THAT(leftOnTicks, ElementsAre(3, 6)) << sinceTickMs << " ms after a tick";
    }
}

// Unlike a bow's arrows, which fly on after the unit is switched off, the spear in flight goes
// with its unit.
TEST_F(Commands, ASpearmanTakesHisSpearWithHim)
{
    ready("Spearman_medium");
    tap(1500, 1056);
    ASSERT_EQ(shotsInFlight(), 1);
    toggle();
    EXPECT_EQ(shotsInFlight(), 0);
}

// Only the first shot is tested against the range: at 1050 it is refused and nothing leaves, at
// 990 it is accepted and all four go.
TEST_F(Commands, ASpreadStandsOrFallsWithItsFirstShot)
{
    ready("Siege_grape");
    tap(1050, 1056);
    EXPECT_EQ(shotsInFlight(), 0);
    tap(990, 1056);
    EXPECT_EQ(shotsInFlight(), 4);
}

TEST_F(Commands, AntiAirShootsOnlyUpwardButForAnySquad)
{
    start({.squads = {{"Longbow_antiair"}, {"Longbow_arc"}}});
    arm();
    // The plain bow's squad is selected but not armed, so a shot after the tap can only come from
    // the other squad.
    pl::shout(msg::SelectSquad, squad(1));
    // The limit lies between these two heights: 656 is still too low, and 655, one unit higher up,
    // is accepted.
    tap(800, 656);
    EXPECT_EQ(shotsInFlight(), 0);
    tap(800, 655);
    EXPECT_EQ(shotsInFlight(), 1);
}

// 1300 is the last x inside the window. The first target is kept there although another has
// appeared, and one unit further it is given up for the one at 300.
TEST_F(Commands, AnAutomaticSquadKeepsItsTargetWhileThatStaysInItsWindow)
{
    Command& bow = ready("Longbow_ai");
    run(5000);
    EXPECT_TRUE(bow.ready());
    Dummy& first = dummy(1000);
    run(1500);
    Dummy& farther = dummy(300);
    first.x = 1300;
    run(4600);
    EXPECT_EQ(bow.link().get("target"), &first);
    first.x = 1301;
    run(4600);
    EXPECT_EQ(bow.link().get("target"), &farther);
}

TEST_F(Commands, AnEndedAutomaticSquadFiresNoMoreThoughItsShotKeepsItAlive)
{
    const plHandle<Command> bow = ready("Longbow_ai");
    dummy(300);
    ASSERT_TRUE(runUntil([] { return shotsInFlight() == 1; }, 2000));
    LevelElement& arrow = *tagged(tags::player_projectile)[0];
    // Without its flying step and its speed the arrow hangs where it is and cannot end, which
    // keeps the command alive for the whole wait.
    arrow.$deactivate("fly");
    arrow.velX = arrow.velY = 0;
    ASSERT_TRUE(runUntil([&] { return bow->ready(); }, 4000));
    toggle();
    run(20'000);
    EXPECT_TRUE(bow);
    // One action is the shot already in the air; a second would mean that the ended squad had
    // fired again.
    EXPECT_EQ(timesShouted("SquadAction"), 1);
}

TEST_F(Commands, RainNearTheFortressStillFalls)
{
    ready("BruteMage_rain");
    Dummy& target = dummy(1790);
    // The wide collider catches the drops wherever they come down, so the damage adds up to a
    // fixed sum.
    target.collider().circle(300);
    tap(1790, 1000);
    run(4000);
    EXPECT_EQ(target.damageTaken(), 150);
}

TEST_F(Commands, AShotAimedStraightDownFliesAndEnds)
{
    ready("BruteMage_rageRain");
    // A constant random number removes the scatter, so the shots drop straight onto the dummy at
    // 1024.
    platform::replaceRandom([] { return 0.5; });
    Dummy& target = dummy(1024);
    tap(0, 0);
    run(4000);
    EXPECT_EQ(target.damageTaken(), 20 * 12);
}

// The pause of 5 seconds must not use up the rainbow. The early shot comes after 1 second of play
// and is stopped; the late one comes after 2.2 seconds and stays.
TEST_F(Commands, ARainbowStopsShotsForTwoSecondsOfPlay)
{
    ready("BruteMage_defensive");
    tap(0, 0);
    run(1000);
    pauseFor(5000);
    const plHandle<LevelElement> early = enemyShot({1700, 750});
    run(1200);
    const plHandle<LevelElement> late = enemyShot({1700, 750});
    tick(2);
    EXPECT_FALSE(early);
    EXPECT_TRUE(late);
}

TEST_F(Commands, AThudRockPassesThroughTroopsButNotFliersAndBurstsOnLanding)
{
    ready("Siege_thud");
    tap(600, 1056);
    tick(10);
    const LevelElement& rock = *tagged(tags::player_projectile)[0];
    // Both hang at the same spot just below the rock, so the tag alone decides which of them is
    // hit.
    Dummy& inTheAir = flier(rock.x, rock.y() + 40);
    Dummy& tall = flier(rock.x, rock.y() + 40);
    tall.tag().remove(tags::flying_enemy);
    // The rock lands near 600: the burst reaches 590 and 650 but not 800.
    Dummy* const below[] = {&dummy(590), &dummy(650), &dummy(800)};
    run(4000);
    EXPECT_EQ(inTheAir.damageTaken(), 60);
    EXPECT_EQ(tall.damageTaken(), 0);
    EXPECT_THAT(below, ElementsAre(testing::ResultOf(std::mem_fn(&Dummy::damageTaken), 60),
                                   testing::ResultOf(std::mem_fn(&Dummy::damageTaken), 60),
                                   testing::ResultOf(std::mem_fn(&Dummy::damageTaken), 0)));
}

TEST_F(Commands, ACannonballHurtsEveryoneInItsBurstOnceEach)
{
    ready("Siege_cannon");
    std::vector<Dummy*> crowd;
    for (const double x : {400, 410, 420})
        crowd.push_back(&dummy(x));
    // One dummy carries two tags and three are hit, yet a single sound is expected, the one for
    // the castle.
    crowd[0]->tag().add(tags::stone);
    crowd[0]->tag().add(tags::castle);
    tap(420, 1016);
    run(2000);
    for (Dummy* target : crowd)
        EXPECT_EQ(target->damageTaken(), 80);
    EXPECT_THAT(shouted, Contains("LevelSoundPlay structure_castle_damage false ui").Times(1));
    EXPECT_EQ(timesShouted("LevelSoundPlay"), 1);
}

TEST_F(Commands, ABouncingRockRollsThroughARankAndComesToRest)
{
    ready("Siege_bounce");
    Dummy* const rank[] = {&dummy(900), &dummy(820), &dummy(740)};
    tap(900, 1056);
    run(6000);
    for (Dummy* target : rank)
        EXPECT_EQ(target->damageTaken(), 27);
    EXPECT_EQ(shotsInFlight(), 0);
}

TEST_F(Commands, ProjectilesWithoutArtStillEnd)
{
    ready("Siege_bounce");
    for (const std::string_view atlas : plainRocks)
        lmGpuTextureLibrary::unloadTexture(atlas);
    const plHandle<Blast> blast = level().create<Blast>();
    blast->setupProjectile({.from = {500, 1000}});
    tap(900, 1056);
    tick();
    EXPECT_FALSE(blast);
    run(6000);
    EXPECT_EQ(shotsInFlight(), 0);
    EXPECT_THAT(pl::takeFaults(), testing::Not(IsEmpty()));
}

// Both units are armed and waiting when the pile appears. Paying each of them would bring 20
// treasure and two actions.
TEST_F(Commands, TwoHuntersDoNotBothGetOnePile)
{
    ready("Collector_hunter", 2);
    arm(1);
    tick(2);
    pile(100);
    tick(2);
    EXPECT_EQ(player().treasure(), 10);
    EXPECT_EQ(timesShouted("SquadAction"), 1);
    EXPECT_THAT(sounds, IsEmpty());
}

// After exactly 120 seconds the point is still due; it arrives within the next two ticks. The
// following one takes only 60 seconds more.
TEST_F(Commands, AGeneratorGivesAPointAfterTwoMinutesThenEveryMinuteAndSaysSo)
{
    start({.squads = {{"Research_cpGenerator"}}});
    toggle();
    const unsigned before = player().totalCommandPoints();
    run(120'000);
    EXPECT_EQ(player().totalCommandPoints(), before);
    tick(2);
    EXPECT_EQ(player().totalCommandPoints(), before + 1);
    EXPECT_THAT(logged, Contains(testing::EndsWith("buff the CP amounts genreated! 1 ")));
    run(60'000);
    tick(2);
    EXPECT_EQ(player().totalCommandPoints(), before + 2);
}

TEST_F(Commands, ResearchAddsUpShortensArmingAndDoesNotReachTheNextBattle)
{
    const Battle::Setup setup{.squads = {{"Research_reloadSoldier", 3}, {"Research_rangeSoldier"}, {"Longbow_arc"}}};
    start(setup);
    // The first argument is the unit and the second the squad, which is the first squad when left
    // out. The third reload unit is only switched on, not waited for.
    arm(0, 1);
    arm(0);
    arm(1);
    toggle(2);
    EXPECT_EQ(toggle(0, 2).currentCommand()->rechargeTotal(), 2400);
    start(setup);
    EXPECT_EQ(bonuses(), 0);
}

// Where a brute stops the fortress arrows cannot fall, so spears must reach it there: those of the gate guard, or one
// thrown by tap at its feet.
constexpr std::string_view brute = "Clobberfiend_Standard";

/// Where it may stand, as the nearest and the farthest range ratio.
std::pair<double, double> standingsOf(std::string_view enemy)
{
    const PropData close = EnemyData::find(enemy).enemyProp("closeRange");
    return {close.value(), close.value() + close.rand()};
}

// Ratio 0 is the fortress's post and ratio 1 is x 0, so a ratio of 0.25 lies at three quarters of
// the post's x.
double xAt(double rangeRatio)
{
    return (1 - rangeRatio) * BurdenDrake::post.x;
}

// Brutes at both ends of the range stand for all places between them. Both must be dead within six
// reloads, 27 seconds.
TEST_F(Commands, TheGateGuardSpearsBrutesWhereTheyStand)
{
    ready("Spearman_ai2");
    const auto [nearest, farthest] = standingsOf(brute);
    const plHandle<LevelElement> nearer = spawn(brute, xAt(nearest));
    const plHandle<LevelElement> farther = spawn(brute, xAt(farthest));
    constexpr double sixReloadsMs = 6 * 4500;
    EXPECT_TRUE(runUntil([&] { return !nearer && !farther; }, sixReloadsMs));
}

TEST_F(Commands, AThrownSpearStrikesAStandingBruteAtItsFeetButIsRefusedAtItsChest)
{
    ready("Spearman_medium");
    LevelElement& standing = spawn(brute, xAt(standingsOf(brute).second));
    // The brute has to stop first, or it could walk away from the point that is tapped.
    ASSERT_TRUE(runUntil([&] { return standing.velX == 0; }, 5000));
    const double fullHealth = standing.entity().health();

    tap(standing.x, Scene::groundY - 10);
    run(2000);
    EXPECT_LT(standing.entity().health(), fullHealth);
    // Together with the run before, this leaves 4 seconds after the throw, so the second tap meets
    // a unit ready again and is refused for its aim.
    run(2000);
    tap(standing.x, Scene::groundY - 100);
    EXPECT_EQ(timesShouted("ProjectileFailRange"), 1);
}

} // namespace
