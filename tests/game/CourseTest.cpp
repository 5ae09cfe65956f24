// A battle from its set-up to its end: triggers, the fortress, the flag, the pause and the economy.
#include "support/BattleTest.h"
#include "support/Sling.h"
#include "support/Ticks.h"

#include "game/gobs/Collectable.h"
#include "game/gobs/Timeline.h"
#include "game/level/Effects.h"
#include "game/level/LevelDesign.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "platform/Files.h"
#include "playloom/core/plVariant.h"
#include "playloom/tools/plXMLT.h"

#include <fmt/format.h>

#include <map>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using Course = BattleTest;

// The course runs toward negative x, so a trigger at 2 already lies behind the play head when the
// battle starts.
constexpr const char* flagAtOnce = R"(<trigger type="Victory_condition" x="2"/>)";

std::vector<LevelElement*> live(const plClass& type)
{
    std::vector<LevelElement*> elements;
    for (plObject* object : plFactory::lookupType(type))
        elements.push_back(object->as<LevelElement>());
    return elements;
}

// Puts an enemy shot right at the centre of the fortress. The damage lands only as ticks run, so
// callers must tick before they look at the health.
void strikeFortress(double damage)
{
    auto& blow = Battle::level().create<Pebble>();
    blow.setupProjectile({.from = Battle::fortress().getCenterPoint()});
    blow.entity().physical = damage;
    blow.tag().add(tags::enemy_projectile);
}

/// On which tick each trigger fired, by its x.
class Stopwatch : public plElement {
    PL_CLASS(Stopwatch, plElement);

public:
    /// The tick that is under way, as the test counts them.
    int tick = 0;
    // emplace keeps the first tick noted for an x, so a trigger that fired again would not
    // overwrite it.
    std::map<int, int> firedOnTick;

private:
    void onCreate() override { listen(); }
    // A trigger may be announced with or without an extra number. Both forms are noted alike, so
    // one watch serves the course and the containers.
    PL_METHOD(void, onTriggerLevelElement)(const Trigger& trigger) { firedOnTick.emplace(trigger.x, tick); }
    PL_METHOD(void, onTriggerLevelElementAt)(const Trigger& trigger, double) { firedOnTick.emplace(trigger.x, tick); }
};

// The fraction is dropped first and an odd step then moves one closer to 0: -43.05 becomes -43 and
// then -42, and -1.5 becomes -1 and then 0. Text that is no number reads as 0.
TEST(Triggers, SitOnEvenStepsWithOddOnesMovedTowardTheStart)
{
    const std::pair<std::string, int> cases[] = {
        {"62.4", 62}, {"-19", -18}, {"-43.05", -42},           {"-83.3", -82}, {"-2.5", -2},
        {"-1.5", 0},  {"5", 4},     {"3.4499999999999886", 2}, {"far away", 0}};
    for (const auto& [text, x] : cases)
        EXPECT_EQ(LevelDesign::parse(*plXml::parse("<level><trigger x='" + text + "'/></level>"))[0].x, x) << text;
}

TEST(Triggers, MistakesAreToldWithTheFileAndTheTriggerAndAnEndlessCourseIsCut)
{
    // Mistakes noted earlier are taken out first, because the list below is compared as a whole
    // and in order.
    pl::takeDataMistakes();
    std::string design = R"(<level><trigger type="Rock1_doodad" x="NaN"/><trigger type="Rock2_doodad" x="1e309"/>
        <trigger type="Rock_doodad" x="-4"/><trigger type="Rock3_doodad" x="-6"><sub_trigger type="Rock4_doodad"
        x=" inf"/></trigger>)";
    // Far more than the limit of 1000, so the cut is certain to happen, and it must be reported
    // once and not for each trigger dropped.
    for (int more = 0; more < 100'000; ++more)
        design += R"(<trigger type="Rock1_doodad" x="-8"/>)";
    const auto triggers = LevelDesign::parse(*plXml::parse(design + "</level>"), "levels/Level_9.xml");

    EXPECT_THAT(
        pl::takeDataMistakes(),
        ElementsAre(R"(levels/Level_9.xml: trigger "Rock1_doodad": x "NaN" is no finite number, and is read as 0)",
                    HasSubstr(R"(trigger "Rock2_doodad": x "1e309" is no finite number)"),
                    R"(levels/Level_9.xml: trigger "Rock_doodad" at x -4: no such kind of trigger; it spawns nothing)",
                    HasSubstr(R"(trigger "Rock4_doodad": x " inf")"), HasSubstr("level: more than 1000 triggers")));
    std::size_t records = 0;
    // Nested triggers count toward the limit as well, so a course cannot get round it by nesting.
    for (const Trigger& trigger : triggers)
        records += 1 + trigger.triggers.size();
    EXPECT_EQ(records, 1000);
    EXPECT_EQ(triggers[0].x, 0) << "the course itself is kept as it was";
}

// Triggers at or behind the head fire on the first tick, the others as the walk reaches them. The
// one of an unknown kind must not disturb its neighbours.
TEST_F(Course, TriggersFireAsTheWorldScrollsAndNotWhileItStands)
{
    start({.triggers = R"(<trigger type="Rock3_doodad" x="-10"/><trigger type="Rock1_doodad" x="62.4"/>
        <trigger type="tutorialTrigger" x="-12" tutID="a_b_c"/><trigger type="tutorialTrigger" x="-12" tutID="d"/>
        <trigger type="tipsTrigger" x="-12" tipID="hello"/><trigger type="nonsense" x="-2"/>)"});
    tick();
    ASSERT_EQ(live(Doodad::Class).size(), 1);
    // 62 steps of 20 units are 1240, and the walk of the first tick adds the rest.
    EXPECT_EQ(live(Doodad::Class)[0]->x, 1241);

    halt();
    run(10'000);
    pl::shout(msg::StopDerequest);
    // Ten steps are 200 units, or 4 seconds at 50 units a second. The 10 seconds of standing must
    // not have counted, or the doodad would be there at once.
    ASSERT_TRUE(runUntil([] { return live(Doodad::Class).size() == 2; }, 4100));
    EXPECT_NEAR(level().progress(), 200, 2);
    EXPECT_NEAR(live(Doodad::Class)[1]->x, 0, 2);

    run(1000);
    // The tutorial name is split at its underscores and only two parts are passed on; a name
    // without one leaves the second part empty. Two tutorial triggers in the same place lead to a
    // single attempt.
    EXPECT_THAT(shouted, IsSupersetOf({"UnlockTutorialStep a b", "UnlockTutorialStep d ", "AddTipPop hello"}));
    EXPECT_EQ(timesShouted("AttemptTutorials"), 1);
}

// The fortress walks 50 units a second, so the play head passes a trigger at x (in steps of 20 units) after 0.4 |x|
// seconds, 12 |x| ticks; it fires on the tick that takes the head beyond it.
TEST_F(Course, ATriggerFiresOnTheFirstTickOfWalkingThatTakesTheHeadBeyondIt)
{
    // Beyond the longest course of the campaign.
    constexpr int farthest = -450;
    std::string triggers;
    for (int x = 0; x >= farthest; x -= 2)
        triggers += fmt::format(R"(<trigger type="hintTrigger" x="{}"/>)", x);
    start({.triggers = triggers});
    auto& watch = pl::create<Stopwatch>();
    // Counts only the ticks in which the fortress walks. It stands for a second where the head has come right up to
    // the trigger at -4.
    while (!watch.firedOnTick.contains(farthest) && watch.tick <= 12 * -farthest) {
        // 48 ticks of walking are 80 units, exactly the four steps to the trigger at -4. It needs
        // the head beyond it and not merely on it, so it must wait through the stand.
        if (watch.tick == 48) {
            halt();
            ASSERT_EQ(LevelElement::levelSpeed(), 0);
            // The watch is not advanced here, so a trigger that fired during the stand would be
            // noted on tick 48 instead of 49.
            for (int standing = 0; standing < 30; ++standing)
                ticks::next(host);
            pl::shout(msg::StopDerequest);
        }
        // The expected ticks hold only at walking speed, so any other stop ends the case here
        // instead of shifting all later results.
        ASSERT_EQ(LevelElement::levelSpeed(), Creature::walkingSpeed) << "on tick " << watch.tick;
        ++watch.tick;
        ticks::next(host);
    }
    // The trigger at 0 is due on tick 1 and the one at -450 on tick 5401. One that did not fire
    // reads as 0 and fails.
    for (int x = 0; x >= farthest; x -= 2)
        EXPECT_EQ(watch.firedOnTick[x], 12 * -x + 1) << "x " << x;
}

// A container's head runs at two steps a second, so a troop at x waits for x / 2 seconds, 15 x ticks, and comes out
// on the tick after; those at 0 or below come out on the first.
TEST_F(Course, AContainersTroopComesOutOnTheFirstTickAfterItsTime)
{
    constexpr int latest = 68;
    start();
    halt();
    Dummy& house = dummy(700);
    std::vector<Trigger> troops;
    // The troops are listed from the latest to the earliest, so the container cannot rely on the
    // order of its list.
    for (int x = latest; x >= -4; x -= 2)
        troops.push_back({.type = "hintTrigger", .x = x});
    house.setupContainer({.triggers = troops});
    auto& watch = pl::create<Stopwatch>();
    // Setting up the container only stores the troops; its clock starts here, and it runs although
    // the fortress stands.
    house.timeline().spawn();
    // The timeline removes itself after its last troop. The limit on ticks ends the loop even if
    // it does not.
    while (!plFactory::lookupType(Timeline::Class).empty() && watch.tick <= 15 * latest) {
        ++watch.tick;
        ticks::next(host);
    }
    // The troop at 68 comes out on tick 1021. For -4 and -2 the formula falls below 1, so the
    // first tick is used.
    for (int x = latest; x >= -4; x -= 2)
        EXPECT_EQ(watch.firedOnTick[x], std::max(1, 15 * x + 1)) << "x " << x;
}

TEST_F(Course, AContainerLetsItsTriggersOutOnItsOwnClockWhichAPauseHolds)
{
    start();
    halt();
    Dummy& house = dummy(700);
    house.setupContainer({.triggers = {{.type = "Rock2_doodad", .x = 4}, {.type = "Rock1_doodad", .x = 0}}});
    lmGpuTextureLibrary::loadTexture(Doodad::atlas);
    // Five seconds without a spawn must bring nothing out, although one trigger is due at 0.
    run(5000);
    EXPECT_TRUE(live(Doodad::Class).empty());

    house.timeline().spawn();
    run(1000);
    pauseFor(5000);
    ASSERT_EQ(live(Doodad::Class).size(), 1);
    EXPECT_EQ(live(Doodad::Class)[0]->x, 700);
    // The doodad at 4 is due after 2 seconds. 1000 and 1100 ms of play reach that time, and the
    // pause between them does not count.
    run(1100);
    EXPECT_EQ(live(Doodad::Class).size(), 2);
    EXPECT_TRUE(plFactory::lookupType(Timeline::Class).empty());
}

TEST_F(Course, AMissingLevelOrDesignIsLoggedAndNothingElseIsMade)
{
    start();
    level().setup("9", "9");
    // The name belongs to a real class that is not a level design. If the loader simply made
    // whatever the name stands for, there would be a second Player.
    pl::shout(msg::LoadLevelDesign, "game.player.Player");
    EXPECT_THAT(logged, IsSupersetOf({HasSubstr("no level 9"), HasSubstr("no readable design")}));
    EXPECT_EQ(plFactory::lookupType(Player::Class).size(), 1);
}

TEST_F(Course, MistakesInTheDataFilesAreToldWithTheFileAndTheEntry)
{
    start();
    // The first start has filled the global data, which is now replaced; the second start below
    // then runs on the faulty version. 1e309 is too large for a double.
    pl::create<plElement>().globals().set(
        key::levels_xml, *plXml::parse(R"(<levels><map id="0"><level id="2"><initial_cp>1e309</initial_cp>
            <design>Level_99_xml</design></level></map></levels>)"));
    std::string enemies = *platform::readFile("enemies.xml");
    const std::string_view renamed = R"(id="DartGoblin_Standard")";
    // One changed letter leaves the enemy without an entry under its right name. If the text to
    // replace were not found, replace would throw and the case would stop here.
    enemies.replace(enemies.find(renamed), renamed.size(), R"(id="DartGoblin_Standart")");
    pl::create<plElement>().globals().set(key::enemies_xml, *plXml::parse(enemies));
    pl::takeDataMistakes();

    start();
    spawn("DartGoblin_Standard", 700);
    EXPECT_EQ(player().commandPoints(), 0);
    EXPECT_THAT(logged, Contains(HasSubstr("Level_99_xml not found using STYPE")));
    EXPECT_THAT(pl::takeDataMistakes(),
                testing::AllOf(Contains(R"(levels.xml: level "2" of map "0": initial_cp "1e309" is no finite number, )"
                                        "so the battle starts with none"),
                               Contains(HasSubstr(R"(levels.xml: design "Level_99_xml": names no level design)")),
                               Contains(HasSubstr(R"(enemies.xml: enemy "DartGoblin_Standard": is missing)"))));
}

TEST_F(Course, ADesignWithoutAFlagIsToldToBeUnwinnable)
{
    // Nothing here withdraws the registration, so the two assets are static and outlive the case.
    static const plVariant<plXMLAsset> flagless{{"FlaglessLevel", R"(<level><trigger type="Rock1_doodad" x="-4"/>
        </level>)"}};
    static const plVariant<plXMLAsset> flagged{
        {"FlaggedLevel", R"(<level><trigger type="Victory_condition" x="2"/></level>)"}};
    pl::registerType("FlaglessLevel", flagless);
    pl::registerType("FlaggedLevel", flagged);
    start();
    pl::takeDataMistakes();
    pl::shout(msg::LoadLevelDesign, "FlaglessLevel");
    pl::shout(msg::LoadLevelDesign, "FlaggedLevel");
    // The exact list also shows that the design with a flag causes no report.
    EXPECT_THAT(pl::takeDataMistakes(),
                ElementsAre(R"(FlaglessLevel: level: no "Victory_condition" trigger, so the level can never be won)"));
}

// Stops are counted, and the count does not go below zero. Had the stray withdrawal left it at -1,
// two halts would bring it to 1 and the next withdrawal to 0, and the fortress would walk too
// early.
TEST_F(Course, TheFortressWalksOnOnlyWhenEveryStopIsWithdrawnAndIgnoresAStrayWithdrawal)
{
    start();
    pl::shout(msg::StopDerequest);
    halt();
    halt();
    pauseFor(100);
    pl::shout(msg::StopDerequest);
    EXPECT_EQ(LevelElement::levelSpeed(), 0);
    EXPECT_EQ(timesShouted("CreatureStopped"), 1);
    pl::shout(msg::StopDerequest);
    EXPECT_EQ(LevelElement::levelSpeed(), 50);
}

TEST_F(Course, TheFortressRocksOnlyWhileItWalksAndNoPauseHoldsIt)
{
    start();
    const lmSceneNode& castle = *fortress().scene().get("castle");
    // Lets up to a second of play pass and answers as soon as the castle's rotation differs from
    // the one at the call. A false answer therefore costs the whole second.
    const auto rocks = [&] {
        return runUntil([&, before = castle.rotation()] { return castle.rotation() != before; }, 1000);
    };
    pl::shout(msg::PauseGame);
    EXPECT_FALSE(rocks());
    // The stop is requested during the pause, so resuming must not set the castle rocking while
    // that stop still holds.
    halt();
    pl::shout(msg::ResumeGame);
    EXPECT_FALSE(rocks());
    pl::shout(msg::StopDerequest);
    EXPECT_TRUE(rocks());

    pl::shout(msg::PauseGame);
    EXPECT_FALSE(rocks());
    pl::shout(msg::ResumeGame);
    EXPECT_TRUE(rocks());
}

TEST_F(Course, TheFlagFallsOnceTheFieldIsClearButNeverDuringAPause)
{
    start({.triggers = flagAtOnce});
    Dummy& last = dummy(100);
    last.stationary = true;
    // The fortress stops at the flag, but an enemy on the field holds up the victory, however long
    // it stays.
    run(60'000);
    EXPECT_EQ(timesShouted("RunAway"), 1);
    EXPECT_EQ(LevelElement::levelSpeed(), 0);

    last.enemy().escape();
    // The flag's fall takes about 4 seconds of play: after 3.9 it is not over, after 4.2 it is.
    // The 10 seconds of pause in between must not count.
    pauseFor(10'000);
    run(3900);
    EXPECT_EQ(timesShouted("GameWin"), 0);
    run(300);
    EXPECT_EQ(timesShouted("GameWin"), 1);
    EXPECT_THAT(sounds, Contains("flag_drop"));
}

TEST_F(Course, TheFortressTakesHitsThroughItsStatsGroansHealsAndFalls)
{
    start({.fortressHealth = 120, .fortress = R"(<stats><stat attribute="physicalWeakness">0.5</stat>
        <stat attribute="armorRating">-7</stat><stat attribute="charm">3</stat></stats>)"});
    strikeFortress(50);
    tick(2);
    // Half of 50 gets through, so 120 falls to 95. That is 79.2 percent, reported as 80.
    EXPECT_EQ(player().health, 95);
    EXPECT_THAT(sounds, ElementsAre("drake_hurt"));
    EXPECT_THAT(shouted, Contains("UpdateHealth 80"));

    // Healing stops at the full health of 120, whatever the amount.
    pl::shout(msg::HealCreature, 500);
    EXPECT_EQ(player().health, 120);
    strikeFortress(1000);
    // Health reaches 0 in this tick but the loss is announced in the next, which leaves a gap in
    // which healing could revive the fortress.
    tick();
    EXPECT_EQ(timesShouted("GameLose"), 0);
    // A chant that comes in the tick of the fall mends nothing.
    pl::shout(msg::HealCreature, 20);
    EXPECT_EQ(player().health, 0);
    tick();
    EXPECT_EQ(timesShouted("GameLose"), 1);
}

// The percentage is health divided by full health, and with both at 0 that has no value; the
// report must still be a plain 0.
TEST_F(Course, AFortressWithoutHealthReportsZeroPercent)
{
    start({.fortressHealth = 0});
    EXPECT_THAT(shouted, Contains("UpdateHealth 0"));
}

// Unlike stops, pauses are not counted: overlapping requests give one PausePlay and one
// ResumePlay. Once resumed, the dummy drifts 50 units in 30 ticks, which is one second.
TEST_F(Course, ThePauseIsOneFlagAndFreezesTheField)
{
    start();
    const Dummy& drifter = dummy(100);
    pl::shout(msg::PauseGame);
    pauseFor(1000);
    pl::shout(msg::ResumeGame);
    EXPECT_EQ(drifter.x, 100);
    EXPECT_EQ(timesShouted("PausePlay"), 1);
    EXPECT_EQ(timesShouted("ResumePlay"), 1);
    tick(30);
    EXPECT_NEAR(drifter.x, 150, 1e-6);
}

// While popPause is set a card already holds the game, and the menu must not open on top of it.
TEST_F(Course, LosingTheFocusOpensThePauseMenuUnlessACardHoldsTheGame)
{
    start();
    player().globals().set(key::popPause, true);
    pl::shout(msg::SuspendPauseGame);
    EXPECT_EQ(timesShouted("ShowPauseMenu"), 0);
    player().globals().set(key::popPause, false);
    pl::shout(msg::SuspendPauseGame);
    EXPECT_EQ(timesShouted("ShowPauseMenu"), 1);
}

TEST_F(Course, NothingOfABattleOutlivesItsRestartOrItsEnd)
{
    Sling::enrol();
    const Battle::Setup setup{.squads = {{"Sling", 2}}, .triggers = flagAtOnce};
    const auto fight = [&] {
        start(setup);
        dummy(300).stopCreature();
        arm();
        tap(0, 500);
        pl::shout(msg::GiveXP, 500);
        tick(3);
    };
    // The first battle only sets the baseline, since it may create things that last for the whole
    // run. Objects are counted after it has been cleaned up and come to rest.
    fight();
    cleanUp();
    run(5000);
    const std::size_t atRest = plFactory::liveCount();

    fight();
    // The second battle starts on top of the first without a clean-up, so a restart has to clear
    // everything by itself.
    fight();
    EXPECT_EQ(Enemy::count(), 2);
    // Each battle requests one stop through its dummy; a stop left over from the first would make
    // it 2.
    EXPECT_EQ(fortress().stopsRequested(), 1);
    cleanUp();
    run(5000);
    EXPECT_EQ(Enemy::count(), 0);
    EXPECT_EQ(plFactory::liveCount(), atRest);
    EXPECT_FALSE(lmGpuTextureLibrary::isLoaded("flagBuilding_enemyFlag"));
}

using Economy = BattleTest;

// Points are bought one after another, so the largest unsigned number could mean an enormous count
// of purchases. The upper bound shows that buying is cut off.
TEST_F(Economy, AnAbsurdGiftOfExperienceDoesNotHangTheBattle)
{
    start({.commandPoints = 1000});
    pl::shout(msg::GiveXP, std::numeric_limits<unsigned>::max());
    EXPECT_THAT(player().commandPoints(), testing::AllOf(testing::Gt(1000), testing::Lt(10'000)));
}

// Each gift is rounded down on its own, 123 and 45, which makes 168. Upkeep of 16.8 counts as 16
// and is due on a win; repair of 42 is due on a loss. That leaves 152 and 126. The squads' 15
// percent of these, 22.8 and 18.9, are rounded up to 23 and 19, so 129 and 107 remain as loot.
TEST_F(Economy, TheFortressRoundsItsShareDownAndTheSquadsTheirsUp)
{
    start({.squads = {{"Sling"}}, .fortress = "<upkeep>0.1</upkeep><repair>0.25</repair>", .squadShare = "0.15"});
    pl::shout(msg::GiveBounty, 123.7, 0, 0);
    pl::shout(msg::GiveTreasure, 45.5, 0, 0);
    const Player& p = player();
    EXPECT_THAT((std::vector<double>{p.income(), p.fortressUpkeep(), p.fortressRepair()}), ElementsAre(168, -16, -42));
    EXPECT_THAT((std::vector{p.gameWinProfit(), p.gameLoseProfit(), p.gameWinSquadShares(), p.gameLoseSquadShares(),
                             p.gameWinLoot(), p.gameLoseLoot()}),
                ElementsAre(152, 126, -23, -19, 129, 107));
    EXPECT_EQ(shouted.back(), "UpdateLootAmount 129");
}

// The argument is the total of points held so far and the result is the price of the next one. The
// pairs cover both slopes and the flat top between 22 and 27.
TEST_F(Economy, ACommandPointGetsDearerUpTo47AndThenCheaper)
{
    const std::pair<unsigned, double> costs[] = {{0, 1},   {1, 5},   {2, 10},  {3, 14},  {10, 35}, {22, 47},
                                                 {27, 47}, {30, 46}, {75, 18}, {140, 2}, {154, 1}};
    for (const auto& [total, cost] : costs)
        EXPECT_EQ(Player::commandPointCost(total), cost) << total;
}

TEST_F(Economy, OneGiftOfExperienceCanBuySeveralPointsWithOneEffect)
{
    start({.commandPoints = 1});
    EXPECT_EQ(timesShouted("LevelUpCP"), 0);
    // With one point held, the next two cost 5 and 10. The remaining 7 are half of the 14 for the
    // point after, hence the final 0.5.
    pl::shout(msg::GiveXP, 5 + 10 + 7);
    EXPECT_EQ(player().commandPoints(), 3);
    // Each point plays its own sound, while the visual effect is shared by the whole gift.
    EXPECT_THAT(sounds, ElementsAre("cp_lvl_up", "cp_lvl_up"));
    EXPECT_EQ(timesShouted("LevelUpCP"), 1);
    EXPECT_EQ(shouted.back(), "UpdateXP 0.5");
    run(5000);
    EXPECT_TRUE(live(VisualEffect::Class).empty());
}

// Loot of 2 with a bonus of 0.2 pays 2 times 1.2, which is 2.4. The second call must pay nothing.
// Collecting also withdraws the stop that the pile had requested, and it does not count as a kill.
TEST_F(Economy, APilePaysOnceAndFreesTheFortress)
{
    start();
    Dummy& pile = dummy(500);
    pile.enemy().loot = 2;
    pile.enemy().lootBonus = 0.2;
    pile.stopCreature();
    pile.collectable().collected();
    pile.collectable().collected();
    EXPECT_THAT(shouted, Contains("GiveTreasure 2.4 500 1056").Times(1));
    EXPECT_THAT(shouted, Not(Contains("EnemyKilled")));
    EXPECT_EQ(LevelElement::levelSpeed(), 50);
}

} // namespace
