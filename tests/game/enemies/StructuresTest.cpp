/*
 * Puts buildings, wagons, barrels and practice targets into a simulated battle and checks how they
 * look, when they shoot and how they hold the fortress. Each test spawns elements through the
 * shared fixture, lets battle time pass, then reads animations, sounds, shouted messages or
 * objects on the field. Order matters: several checks first state that something has not happened
 * yet, and a slightly longer wait or a small change then brings it about.
 */
#include "EnemyTest.h"
#include "game/gobs/Collectable.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

using Structures = EnemyTest;

TEST_F(Structures, TheDamagedLookComesAtHalfHealthAndOutlastsAPause)
{
    for (const std::string_view name :
         {"DoomWagonLvl1_Standard", "Loot_Wagon", "GoblinCastleWall_Medium", "GoblinHouse_Standard", "TownHall_Rage",
          "GoblinMine01", "Spiketrap_Standard", "DartTower_Standard", "GoblinCastle01_Standard"}) {
        LevelElement& building = spawn(name, 0);
        wound(building, 0.25);
        EXPECT_EQ(actorOf(building).currentAnimation().text(), "idle") << name;
        wound(building, 0.25);
        pauseFor(100);
        EXPECT_EQ(actorOf(building).currentAnimation().text(), "damaged") << name;
        building.release();
    }
}

TEST_F(Structures, ATowerFiresFromEachOfItsPointsInTurnOnceTheFortressIsInReach)
{
    halt();
    alwaysDraw(0.2);
    LevelElement& tower = spawn("DartTower_Medium", 0);
    tower.x = fortress().x - 1300;
    run(3000);
    EXPECT_EQ(timesHeard("Bow_TYpes"), 0);

    // One unit decides it: at a distance of 1300 the tower kept silent for three seconds, at 1299
    // it must shoot. The fortress was halted first, so that its own walking cannot change the
    // distance.
    tower.x += 1;
    // Each height is that of the newest arrow above the tower's own y, read as soon as its shot is
    // heard. There are four firing points, so the fifth shot has to come from the first again, at
    // about 250.
    std::vector<double> heights;
    for (int fired = 1; fired <= 5; ++fired) {
        ASSERT_TRUE(runUntil([&] { return timesHeard("Bow_TYpes") == fired; }, 1000));
        heights.push_back(tower.y() - onField("DartTower_Arrow").back()->y());
    }
    const auto about = [](double height) { return testing::DoubleNear(height, 20); };
    EXPECT_THAT(heights, ElementsAre(about(250), about(175), about(125), about(50), about(250)));
}

TEST_F(Structures, AWallHoldsItsFireUntilItHasStoppedTheFortress)
{
    spawn("GoblinCastleWall_Large", 0);
    ASSERT_TRUE(runUntil(fortressHeld, 60'000));
    run(1250);
    EXPECT_EQ(timesHeard("Bow_TYpes"), 0);
    run(1200);
    EXPECT_GT(timesHeard("Bow_TYpes"), 0);
}

TEST_F(Structures, AWagonsPusherWaitsOutAPauseAndFallsWithIt)
{
    LevelElement& wagon = spawn("DoomWagonLvl2_Standard", 0);
    const auto& pusher = *wagon.scene().get<lmGpuAnimatedSpriteNode>("gorehornMinor");
    run(300);
    const int frame = pusher.currentFrame();
    pauseFor(400);
    EXPECT_EQ(pusher.currentFrame(), frame);
    run(300);
    EXPECT_NE(pusher.currentFrame(), frame);

    ASSERT_TRUE(reaches(wagon, "stopped"));
    pauseFor(400);
    run(300);
    EXPECT_EQ(pusher.currentFrame(), 18);
    kill(wagon);
    // One wreck is the wagon's and the other its pusher's.
    EXPECT_EQ(onField("DeathEffect").size(), 2u);
}

TEST_F(Structures, AWheelbarrowThatFledLeavesAnUnmirroredWreck)
{
    alwaysDraw(0.5);
    LevelElement& barrow = spawn("Loot_WheelBarrow", xAt(-0.03));
    EXPECT_EQ(barrow.velX, -100);
    EXPECT_EQ(barrow.offsetX, 102);
    kill(barrow);
    EXPECT_EQ(onField("DeathEffect").at(0)->offsetX, -102);
}

TEST_F(Structures, TheTrainingBarrelsPileHoldsTheFortressUntilItIsCollected)
{
    kill(spawn("TrainingLootBarrel", 500));
    run(1000);
    ASSERT_EQ(tagged(tags::collectable).size(), 1u);
    EXPECT_TRUE(fortressHeld());
    EXPECT_TRUE(tagged(tags::enemy).empty());
    // The pile still counts as an enemy, although nothing on the field carries the enemy tag any
    // more.
    EXPECT_EQ(Enemy::count(), 1);

    tagged(tags::collectable).front()->collectable().collected();
    EXPECT_EQ(timesShouted("GiveTreasure"), 1);
    EXPECT_FALSE(fortressHeld());
}

TEST_F(Structures, TutorialTargetsOpenAStepWhenReachedAndCompleteOneAtTheLightestTouch)
{
    struct Case {
        std::string name, opens, completes;
    };
    for (const auto& [name, opens, completes] :
         {Case{"TutorialEnemy_far", "stoppedFarTarget", "shootEnemy"},
          Case{"TutorialEnemy_close", "stoppedCloseTarget", "activatingSpearUnit"}}) {
        LevelElement& target = spawn(name, 0);
        ASSERT_TRUE(runUntil(fortressHeld, 60'000));
        EXPECT_THAT(shouted, Contains("UnlockTutorialStep onboardPlay " + opens));
        // A hit that takes no health at all is enough to complete the step.
        wound(target, 0);
        EXPECT_THAT(shouted, Contains("CompleteTutorialStep onboardPlay " + completes));
    }
}

} // namespace
