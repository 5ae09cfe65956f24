// The components of a level element, and how the collision pass brings them together.
#include "support/BattleTest.h"
#include "support/Sling.h"

#include "game/gobs/EnemyWeapon.h"
#include "game/gobs/HealthBar.h"
#include "game/level/Targeting.h"
#include "platform/Random.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes what its components tell it.
class Witness : public Dummy {
    PL_CLASS(Witness, Dummy);

public:
    // Moves the element by hand, without a tick, and answers only the events which that one step
    // caused.
    std::vector<std::string> walkTo(double newX)
    {
        x = newX;
        events.clear();
        updatePosition();
        return events;
    }

    std::vector<std::string> events;
    // What the next arrival at the target range sets as the new range, from inside the event
    // itself.
    double nextMark = Enemy::noMark;

private:
    void onInRange() override { events.emplace_back("in"); }
    void onCloseRange() override { events.emplace_back("close"); }
    void onAtTargetRange() override { enemy().targetRange = nextMark; }
    PL_METHOD(void, onOutOfRange)() { events.emplace_back("out"); }
    PL_METHOD(void, onFarRange)() { events.emplace_back("far"); }
    PL_METHOD(void, onHurt)() { events.emplace_back("hurt"); }
    PL_METHOD(void, $idle_onEnter)() { events.emplace_back("idle"); }
    PL_METHOD(void, $idle_onExit)() { events.emplace_back("left idle"); }
    PL_METHOD(void, $idle_onUpdate)() { events.emplace_back("tick"); }
};

/// Wakes a sleeper into a giant when it is hit, as a burst can wake a pile of rocks.
class Alarm : public Dummy {
    PL_CLASS(Alarm, Dummy);

public:
    plHandle<Dummy> sleeper;

private:
    // Changes the sleeper's shape while the collision pass is still running, so shots tested later
    // in the same tick must meet the new one.
    PL_METHOD(void, onTakeDamage)(double)
    {
        if (sleeper)
            sleeper->collider().circle(100);
    }
};

/// Bursts on the alarm, wherever that is, when it lands.
class Grenade : public Pebble {
    PL_CLASS(Grenade, Pebble);

public:
    plHandle<Alarm> alarm;

private:
    // Strikes the alarm from the landing, outside the usual test of shot against enemy, so the
    // shapes need not overlap.
    PL_METHOD(void, onGroundCollision)() { alarm->collider().collide(*this); }
};

class Combat : public BattleTest {
protected:
    void SetUp() override
    {
        // The squad list below names the Sling, so it has to be enrolled before the start.
        Sling::enrol();
        start({.squads = {{"Sling"}}});
        halt();
        sling = arm().currentCommand()->as<Sling>();
    }

    Witness& witness(double x) { return static_cast<Witness&>(spawn(Witness::Class, x)); }
    /// A pebble that hangs still in the middle of a dummy at that x.
    ProjectileElement& pebbleAt(double x) { return sling->hurl({x, 1016}, {x, 1016}); }

    Sling* sling = nullptr;
};

TEST(Armour, LetsLessThroughTheFurtherItLiesAboveThePierce)
{
    // Rows are the pierce, columns the armour. Pierce 1 against armour 3 lies two steps short and
    // lets half through; armour no higher than the pierce takes nothing off.
    const double table[5][5] = {
        {1, 0.75, 0.5, 0.25, 0.1}, {1, 1, 0.75, 0.5, 0.25}, {1, 1, 1, 0.75, 0.5}, {1, 1, 1, 1, 0.75}, {1, 1, 1, 1, 1}};
    for (int pierce = 0; pierce < 5; ++pierce)
        for (int armour = 0; armour < 5; ++armour)
            EXPECT_EQ(Entity::armor(pierce, armour), table[pierce][armour]);
    // Figures beyond both ends of the table still give the lowest share, not zero.
    EXPECT_EQ(Entity::armor(-3, 99), 0.1);
}

TEST_F(Combat, AHitIsWeighedByWeaknessBonusAndArmourAndStrikesOnlyTheFirstEnemy)
{
    Dummy& first = dummy(500);
    Dummy& second = dummy(500);
    first.entity().armorRating = Entity::MEDIUM;
    first.entity().cinderWeakness = 0;
    auto& pebble = pebbleAt(500);
    pebble.entity().cinder = 99;
    pebble.entity().projectileDamageBonus = 0.1;
    tick(2);
    // The pebble's 10 grow by the bonus of 0.1 to 11, and the armour lets three quarters through:
    // 8.25. The 99 of cinder add nothing, as the weakness to it is 0.
    EXPECT_DOUBLE_EQ(first.damageTaken(), 8.25);
    EXPECT_EQ(second.damageTaken(), 0);
    EXPECT_THAT(tagged(tags::player_projectile), IsEmpty());
}

TEST_F(Combat, AShotMeetsTheShapeThatAnEarlierHitOfTheTickGaveAnotherEnemy)
{
    for (const bool byLanding : {false, true}) {
        auto& alarm = static_cast<Alarm&>(spawn(Alarm::Class, 500));
        Dummy& sleeper = dummy(700);
        alarm.sleeper = sleeper;
        if (byLanding) {
            // Starts just above the ground at 1056 and falls through it at x 300, far from the
            // alarm at 500, so only the landing can set the alarm off.
            auto& grenade = static_cast<Grenade&>(
                *sling->weapon().createProjectile(Grenade::Class, {300, 1055}, {300, 1255}, true));
            grenade.tag().add(tags::player_projectile);
            grenade.alarm = alarm;
        } else {
            pebbleAt(500);
        }
        // A dummy reaches 40 to each side, so the sleeper at 700 begins at 660 and this pebble
        // misses it. With a radius of 100 it begins at 600 and is hit. The pebble is made after
        // the shot that wakes the sleeper.
        pebbleAt(620);
        tick();
        EXPECT_EQ(alarm.damageTaken(), 10) << byLanding;
        EXPECT_EQ(sleeper.damageTaken(), 10) << byLanding;
        // Clears both away, so that the second round does not meet the enemies of the first.
        alarm.release();
        sleeper.release();
    }
}

// In a crowd the pass tests each shot only against the enemies that stand where it flies.
TEST_F(Combat, InACrowdAShotStillStrikesTheFirstListedThatItMeetsAsTheEarlierHitsLeftThem)
{
    // These stand from 1200 to 1595, out of reach of all three pebbles, and serve only to make a
    // crowd.
    for (int i = 0; i < 80; ++i)
        dummy(1200 + 5 * i);
    auto& alarm = static_cast<Alarm&>(spawn(Alarm::Class, 500));
    Dummy& sleeper = dummy(700);
    alarm.sleeper = sleeper;
    // Both this one and the next cover x 1000. The one made first takes the hit, although neither
    // is nearer to the pebble.
    Dummy& first = dummy(1010);
    Dummy& second = dummy(990);
    pebbleAt(500);
    pebbleAt(620);
    pebbleAt(1000);
    tick();
    EXPECT_EQ(alarm.damageTaken(), 10);
    EXPECT_EQ(sleeper.damageTaken(), 10);
    EXPECT_EQ(first.damageTaken(), 10);
    EXPECT_EQ(second.damageTaken(), 0);
}

TEST_F(Combat, APassingShotHitsEachEnemyOnceUpToItsLimitAndAReusedEnemyAfresh)
{
    Dummy& first = dummy(500);
    // A handle, because the pebble is gone by the end of the test and the handle then turns false.
    const plHandle<ProjectileElement> pebble = pebbleAt(500);
    pebble->projectile().passthrough(2);
    tick(5);
    // Five ticks of overlap count as a single hit of 10.
    EXPECT_EQ(first.damageTaken(), 10);

    first.release();
    tick();
    Dummy& reborn = dummy(500);
    // The rest means something only if the new dummy is the old object used again: the pebble must
    // not take it for the one it has already hit.
    ASSERT_EQ(&reborn, &first);
    tick();
    EXPECT_EQ(reborn.damageTaken(), 10);
    // The second hit reaches the limit of 2 and ends the shot.
    EXPECT_FALSE(pebble);
}

TEST_F(Combat, AKillPaysInOrderAndAnEscapeNothing)
{
    // One enemy to be killed, and two that stand a hundredth of a unit past the edges of the field
    // at -500 and 2048.
    for (const double x : {500.0, -500.01, 2048.01}) {
        Dummy& enemy = dummy(x);
        enemy.enemy().loot = 3;
        enemy.enemy().lootBonus = 0.5;
        enemy.enemy().xp = 1.9;
        enemy.entity().setHealth(10);
    }
    // Exactly on the edge is still on the field, so this is the one enemy left at the end.
    dummy(-500);
    pebbleAt(500);
    // The first pebble's 10 use up all the health, so this one finds nobody to hit and is the one
    // shot left over.
    pebbleAt(500);
    shouted.clear();
    tick();
    std::erase_if(shouted, [](const std::string& line) { return !line.starts_with("Give") && line != "EnemyKilled"; });
    // The loot of 3 with its bonus of 0.5 pays 4.5, and the 1.9 of experience is cut down to 1.
    EXPECT_THAT(shouted, ElementsAre("GiveBounty 4.5 500 1056", "GiveXP 1", "EnemyKilled"));
    EXPECT_EQ(Enemy::count(), 1);
    EXPECT_EQ(tagged(tags::player_projectile).size(), 1);
}

TEST_F(Combat, RangeEventsComeOnceForEachArrival)
{
    Witness& walker = witness(-1);
    walker.enemy().closeRange = 0.5;
    walker.enemy().farRange = 0.8;
    EXPECT_THAT(walker.events, ElementsAre("far"));
    EXPECT_THAT(walker.walkTo(336), ElementsAre("in"));
    EXPECT_THAT(walker.walkTo(839), ElementsAre("close"));
    // At 839 the walker already counts as out of range, yet the event for it comes only at 900.
    // Coming back brings both arrivals afresh, in before close.
    EXPECT_FALSE(walker.enemy().inRange());
    EXPECT_THAT(walker.walkTo(900), ElementsAre("out"));
    EXPECT_THAT(walker.walkTo(839), ElementsAre("in", "close"));
}

TEST_F(Combat, AHealthBarStaysUnderItsEnemyAsItMovesAndAsItsLayoutChanges)
{
    Witness& walker = witness(300);
    HealthBar& bar = walker.healthBar();
    bar.setup();
    const auto barAt = [&] {
        const platform::DisplayObject& content = *bar.scene().get("healthBar")->content();
        return Point{content.x, content.y};
    };
    walker.walkTo(400);
    const double y = walker.y() + 20;
    // The bar starts 19 units left of its enemy for each unit of scale: 400 - 19 is 381, and at
    // scale 2 it is 400 - 38, or 362.
    EXPECT_EQ(barAt(), (Point{381, y}));
    bar.healthBarXScale = 2;
    // The new scale takes effect at the next tick, without the enemy having to move.
    tick();
    EXPECT_EQ(barAt(), (Point{362, y}));
    walker.walkTo(300);
    EXPECT_EQ(barAt(), (Point{262, y}));
}

TEST_F(Combat, AMarkSetOnReachingTheLastOneStands)
{
    Witness& walker = witness(0);
    walker.enemy().targetRange = 0.5;
    walker.nextMark = 0.1;
    walker.walkTo(1000);
    // Without a velocity the walker does not set off the mark, even at a place that lies beyond
    // it.
    EXPECT_EQ(walker.enemy().targetRange, 0.5);
    walker.velX = 1;
    walker.walkTo(1000);
    // The range set inside the event must outlast it; clearing the old mark after the call would
    // wipe out the new one.
    EXPECT_EQ(walker.enemy().targetRange, 0.1);
}

TEST_F(Combat, SmallHitsAddUpToAFlinch)
{
    Witness& target = witness(500);
    target.enemy().hurtAmount = 25;
    target.events.clear();
    // A fixed number keeps chance out of the hits and the flinch.
    platform::replaceRandom([] { return 0.5; });
    // Hits of 10 add up to 10, 20 and then 30, which passes 25. The events are not cleared between
    // hits, so the last 1 means that the fourth hit brought no new flinch and the sum began again.
    for (const int flinches : {0, 0, 1, 1}) {
        pebbleAt(500);
        tick();
        EXPECT_EQ(target.events.size(), flinches);
    }
}

TEST_F(Combat, APauseLeavesTheMainStateAndStandsStillAndTheResumeEntersBothAgain)
{
    Witness& idler = witness(500);
    idler.start();
    idler.velX = -30;
    idler.$activate("idle");
    tick();
    idler.events.clear();
    const double x = idler.x;

    plObject::shout(msg::PausePlay);
    EXPECT_THAT(idler.events, ElementsAre("left idle"));
    EXPECT_FALSE(idler.$("core"));
    EXPECT_FALSE(idler.$("main"));
    // A second pause has nothing more to leave, and keeps what the first kept.
    plObject::shout(msg::PausePlay);
    run(1000);
    EXPECT_THAT(idler.events, ElementsAre("left idle"));
    // The velocity of -30 is still set, but a second of pause moves nothing.
    EXPECT_EQ(idler.x, x);

    plObject::shout(msg::ResumePlay);
    EXPECT_THAT(idler.events, ElementsAre("left idle", "idle"));
    EXPECT_TRUE(idler.$("core"));
    EXPECT_TRUE(idler.$("idle"));
    tick();
    EXPECT_THAT(idler.events, ElementsAre("left idle", "idle", "tick"));
    // The velocity outlives the pause, so the first tick after it carries the idler left again.
    EXPECT_LT(idler.x, x);

    // Without a main state at the pause, there is none after it.
    idler.$deactivate("main");
    idler.events.clear();
    pauseFor(100);
    EXPECT_THAT(idler.events, IsEmpty());
    EXPECT_FALSE(idler.$("main"));
    EXPECT_TRUE(idler.$("core"));
}

TEST_F(Combat, ShapesThatOnlyTouchDoNotOverlapAndACircleMeetsABoxAsASquare)
{
    Dummy& a = dummy(0);
    Dummy& b = dummy(80);
    // Each reaches 40 to its side, so at a distance of 80 the edges meet at one line, which does
    // not count; at 79.99 they overlap.
    EXPECT_FALSE(a.collider().testCollision(b));
    b.x = 79.99;
    EXPECT_TRUE(a.collider().testCollision(b));
    b.setDepthOffset(30);
    EXPECT_FALSE(a.collider().testCollision(b));

    b.collider().boundingBox({-41, -31, 100, 100});
    EXPECT_TRUE(a.collider().testCollision(b));
    a.moveTo({100, 1150});
    a.collider().circle(0);
    EXPECT_FALSE(b.collider().testCollision(a));
}

TEST_F(Combat, TheGroundEndsOrBouncesAShotUnlessItHasADefensiveTarget)
{
    // Each shot crosses the ground at 1056 within the tick. Handles are kept because the plain one
    // does not survive it.
    const auto falling = [&] { return plHandle(sling->hurl({500, 1055}, {500, 1255})); };
    const auto plain = falling();
    const auto bouncing = falling();
    const auto defensive = falling();
    bouncing->projectile().bouncy(0.3);
    defensive->projectile().registerDefensiveTarget(dummy(100));
    tick();
    EXPECT_FALSE(plain);
    // The shot falls at 200, the way from 1055 to 1255, and the bounce returns 0.3 of that
    // upwards.
    EXPECT_DOUBLE_EQ(bouncing->velY, -60);
    // With a defensive target the shot is neither ended nor thrown back, but lies on the ground
    // line.
    EXPECT_EQ(defensive->y(), 1056);
}

TEST_F(Combat, AnEnemyShotOutlivesItsShooterAndKeepsTheBonusItLeftWith)
{
    Dummy& archer = dummy(839);
    auto& bow = archer.gob<EnemyWeapon>("weapon");
    bow.setBallistics({.vxStart = 300, .vxRand = 20, .gravityStart = 450, .gravityBonus = 150, .gravityRand = 20});
    archer.entity().tell(msg::onAddDamageBonus, "", 0.2);
    auto& shot = *bow.createProjectile(Pebble::Class, archer.position(), fortress().makeTargetPoint());
    // The shot has to carry its own copy of the bonus, since its shooter is gone before it is
    // read.
    archer.release();
    // The margin leaves room for the random part of the ballistics.
    EXPECT_NEAR(shot.velX, 504.6, 10);
    EXPECT_EQ(shot.entity().projectileDamageBonus, 0.2);
    EXPECT_TRUE(shot.alive());
}

TEST_F(Combat, TargetQueriesLookStrictlyInsideTheirWindowAndPreferTheFirstOfEquals)
{
    Dummy& onTheEdge = dummy(200);
    Dummy& first = dummy(400);
    Dummy& wounded = dummy(640);
    Dummy& flier = dummy(900);
    wounded.entity().setHealth(5);
    wounded.attackScore = 3;
    flier.moveTo({flier.x, 800});
    flier.tag().add(tags::flying_enemy);
    // Nearer than all the others, it would win the closest queries if it still counted as an
    // enemy.
    dummy(1200).enemy().setIsEnemy(false);

    EXPECT_EQ(Targeting::getEnemyTarget("farthest"), &onTheEdge);
    // The window runs from 200 to 1300 without its ends, so the dummy at 200 drops out and the one
    // at 400 is the farthest.
    EXPECT_EQ(Targeting::farthestInRange(1300, 200), &first);
    // These dummies are equally big, so the one made first wins.
    EXPECT_EQ(Targeting::biggestInRange(1300, 200), &first);
    EXPECT_EQ(Targeting::closestInRange(1300, 200), &flier);
    // The flier at 800 is too high up for this query, which leaves the wounded one at 640.
    EXPECT_EQ(Targeting::closestInRangeBelowY(1300, 200), &wounded);
    // The flier stands exactly on the upper end of 900, which is outside too.
    EXPECT_EQ(Targeting::closestFlyingInRange(900, 200), nullptr);
    EXPECT_EQ(Targeting::weakestInRange(1300, 200), &wounded);
    EXPECT_EQ(Targeting::strongestInRangeBelowY(1300, 200), &wounded);
    EXPECT_EQ(Targeting::enemyHealTarget(10), &wounded);
    first.link().add(&flier, "blessing");
    EXPECT_EQ(Targeting::enemyBuffTarget(wounded, "blessing"), &onTheEdge);
}

TEST(Ballistics, GiveTheWorkedFigures)
{
    using namespace MotionUtils;
    // Absolute growth adds a share of the last figure: 600 + 0.5 * 600 is 900.
    EXPECT_EQ(calcGravity(600, Growth::abs, 0.5, 600), 900);
    // Exponential growth multiplies by e to the 0.5, about 1.649. The result points left, and a
    // negative growth keeps the size but turns the direction.
    EXPECT_NEAR(calcVX(400, Growth::exp, 0.5), -659.49, 0.01);
    EXPECT_NEAR(calcVX(400, Growth::exp, -0.5), 659.49, 0.01);
    EXPECT_EQ(calcVX(400, Growth::abs, 0.5, 500), -650);
    // The 500 units take one second at a speed of 500. Gravity of 400 pulls the shot down by 200
    // in that time, so it must start upwards at 200.
    EXPECT_EQ(calcVY({0, 0}, {500, 0}, 500, 400), -200);
    // With no way to go sideways there is no flight time to work out, and the height difference
    // itself is the speed.
    EXPECT_EQ(calcVY({0, 0}, {0, 70}, 500, 400), 70);
    // Rising at 300 under a gravity of 600, the shot comes down to 1056 after about 1.83 seconds,
    // by when it has gone some 915 units left of 1700.
    EXPECT_NEAR(*calculateXIntercept({1700, 600}, 1056, -500, -300, 600), 784.8, 0.05);
    // Without gravity a shot that rises or flies level does not come down to the line, so there is
    // no answer.
    EXPECT_FALSE(calculateXIntercept({1700, 600}, 1056, -500, -300));
    EXPECT_FALSE(calculateXIntercept({1700, 600}, 1056, -500, 0));
    EXPECT_NEAR(calcTrajectory({0, 0}, {100, 0}, 100, 100), 45, 1e-9);
}

} // namespace
