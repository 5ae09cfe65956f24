/*
 * Plays short battles with squads of Sling units and checks how units are switched on, paid for,
 * selected, fired and recharged. The fixture enrols Sling before a test calls start, whose options
 * name it. Tests then drive the battle by toggles, taps, ticks and pauses, and read the outcome
 * from the units and from the messages gathered in `shouted`.
 */
#include "support/BattleTest.h"
#include "support/Sling.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class Squads : public BattleTest {
protected:
    Squads() { Sling::enrol(); }
};

TEST_F(Squads, EverySocketGetsOneAndEmptyOnesSaySo)
{
    start({.squads = {{"Sling", 3}}});
    // Only one squad is named, yet all eight sockets announce their setup; the last, index 7,
    // stands for the empty ones.
    EXPECT_EQ(timesShouted("SquadSetup"), 8);
    EXPECT_EQ(squad(0).units().size(), 3);
    EXPECT_EQ(squad(7).sid(), noSquad);
}

TEST_F(Squads, AUnitCostsAPointWhichComesBackAQuarterSecondAfterItIsSwitchedOff)
{
    start({.squads = {{"Sling", 2}}, .commandPoints = 1});
    EXPECT_TRUE(toggle(0).switchedOn());
    EXPECT_FALSE(toggle(1).switchedOn());
    toggle(0);
    // At 200 ms the point is still out, so the second unit is refused again; 100 ms more passes
    // the 250 ms mark.
    run(200);
    EXPECT_FALSE(toggle(1).switchedOn());
    EXPECT_EQ(timesShouted("NoCP"), 2);
    run(100);
    EXPECT_TRUE(toggle(1).switchedOn());
    EXPECT_EQ(player().totalCommandPoints(), 1);
}

TEST_F(Squads, TapsGoRoundTheReadyUnitsOfTheSelectedSquad)
{
    start({.squads = {{"Sling", 2}, {"Sling"}}});
    arm(0, 1);
    arm(0);
    const Unit& second = arm(1);
    tick();
    tap(1600, 900);
    // The selection moves on only with the next tick, so right after a shot no unit is selected.
    EXPECT_EQ(squad().currentSelectedUnit(), nullptr);
    tick();
    EXPECT_EQ(squad().currentSelectedUnit(), &second);
    tap(1600, 900);
    tick();
    // Cleared so that the failure found below can only come from the third tap, made while both
    // units recharge.
    shouted.clear();
    tap(1600, 900);
    EXPECT_EQ(tagged(tags::player_projectile).size(), 2);
    EXPECT_THAT(shouted, Contains("ProjectileFailReload 1600 900"));
}

TEST_F(Squads, ACommandThatLingersForItsShotsReportsNothingAndTheyStillHit)
{
    start({.squads = {{"Sling", 2}}});
    halt();
    Dummy& target = dummy(1300);
    Unit& first = arm(0);
    // The handle turns false once the command is gone, which shows how long it outlives the
    // switch-off.
    const plHandle<Command> lingering = first.currentCommand();
    tap(1600, 1000);
    toggle(0);
    const Unit& second = arm(1);
    pauseFor(100);
    run(1500);
    ASSERT_TRUE(lingering);
    EXPECT_FALSE(first.canSelect());
    EXPECT_EQ(squad().currentSelectedUnit(), &second);

    run(2000);
    EXPECT_EQ(target.damageTaken(), 10);
    EXPECT_FALSE(lingering);
}

TEST_F(Squads, ALinkThatNamesNoCommandLeavesTheUnitOffAndThePointsAlone)
{
    start({.squads = {{"Catapult_of_doom"}}, .commandPoints = 1});
    EXPECT_FALSE(toggle().switchedOn());
    EXPECT_EQ(player().commandPoints(), 1);
    EXPECT_THAT(logged, Contains(HasSubstr("Catapult_of_doom not found")));
}

TEST_F(Squads, ATutorialConfinesThePlayerToOneSquad)
{
    start({.squads = {{"Sling"}, {"Sling"}}});
    player().globals().set(key::tutorialSquadTarget, squad(1).sid());
    EXPECT_FALSE(toggle(0, 0).switchedOn());
    EXPECT_TRUE(toggle(0, 1).switchedOn());
}

TEST_F(Squads, APauseHoldsARechargeAndTheResumeAnnouncesWhereItStands)
{
    start({.squads = {{"Sling"}}});
    const Unit& unit = toggle();
    // Twelve ticks at 30 a second are 400 ms of the 1000 ms recharge.
    tick(12);
    pauseFor(5000);
    EXPECT_THAT(shouted, Contains(testing::MatchesRegex("UnitRechargeUpdated (399.9|400).* 1000")));
    // The 5000 ms of pause add nothing: 12 + 17 ticks make about 967 ms, and one more completes
    // the second.
    tick(17);
    EXPECT_FALSE(unit.canSelect());
    tick();
    EXPECT_TRUE(unit.canSelect());
}

TEST_F(Squads, ResearchShortensRechargesFromTheFirstAndWidensTheWindow)
{
    start({.squads = {{"Sling"}}});
    CommandWeapon::addRechargeBonus("soldier", 0.3);
    CommandWeapon::addRechargeBonus("siege", 0.5);
    Command& command = *toggle().currentCommand();
    // Only the soldier bonus applies: 1000 less 30 percent is 700.
    EXPECT_EQ(command.rechargeTotal(), 700);
    command.weapon().setReloadRecharge(700);
    command.rechargeReload();
    // In doubles 700 * 0.7 falls just short of 490, and the whole part is 489.
    EXPECT_EQ(command.rechargeTotal(), 489);

    command.weapon().setBallistics({.near = 1300, .far = 200, .vxStart = 400, .gravityStart = 600});
    const auto lands = [&](double x) {
        return command.weapon().createProjectile(Pebble::Class, {1778, 656}, {x, 1056});
    };
    EXPECT_FALSE(lands(150));
    CommandWeapon::addRangeBonus("soldier", 0.1);
    // Ten percent of the 1100 between near and far is 110, split evenly: 1300 + 55 and 200 - 55.
    // So 150 comes within reach while 1360 stays out.
    EXPECT_EQ(shouted.back(), "ShowRangeMarkers 1355 145");
    EXPECT_TRUE(lands(150));
    EXPECT_FALSE(lands(1360));
}

} // namespace
