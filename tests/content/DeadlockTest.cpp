/*
 * Checks the data for setups in which a level cannot be reached, a battle cannot be won or a
 * tutorial cannot finish. The fixture fills `stages` with the levels and their triggers before a
 * test body runs, and the tests walk that list together with the squads, castles, enemies and
 * tutorials. The helpers above the tests turn class names, range ratios and tutorial steps into
 * answers that the tests can compare.
 */
#include "content/ContentTest.h"
#include "game/player/BurdenDrake.h"
#include "gui/Onboarding.h"
#include "gui/warRoom/Categories.h"

// The rules that the data has to keep, or a battle or a tutorial can never end.

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Deadlocks = ContentTest;

bool startsWithAny(std::string_view name, std::initializer_list<std::string_view> prefixes)
{
    // Matches prefixes, so one entry also covers the variants of a class: "DartGoblin" takes in
    // "DartGoblin_Rage".
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); });
}

/// What neither moves nor stops the fortress.
bool standsByTheRoad(std::string_view enemyClass)
{
    return startsWithAny(enemyClass, {"GoblinHouse", "TrainingGoblinHouse", "GoblinMine", "TownHall", "Spiketrap",
                                      "Ballista", "Loot_Barrel", "TrainingLootBarrel"});
}

/// Whether the bows or the spears of a new profile reach a place that is given as a range.
bool withinFirstSquadsReach(double rangeRatio)
{
    // The ratio runs from 0 at the fortress's post to 1 at x = 0, so 0.1 lies at nine tenths of
    // the post's x. A squad's far limit is therefore the smaller number of the two.
    const double x = BurdenDrake::post.x * (1 - rangeRatio);
    return std::ranges::any_of(std::array{squadId::archers, squadId::gateGuard}, [x](int id) {
        const SquadData::Range range = SquadData::find(id).range();
        return range.far < x && x < range.near;
    });
}

/// How many times a tutorial still asks for `take` once it is over.
int stillHeld(const TutorialData& tutorial, TutorialAction take, TutorialAction giveBack)
{
    // Goes through the moments in order, onTrigger before onComplete within a step. Stop, stop,
    // unstop leaves 1, while pause, pause, resume leaves 0. An unstop with no stop before it
    // leaves -1, which also fails a comparison with 0.
    int held = 0;
    for (const TutorialStepData& step : tutorial.steps()) {
        for (const auto moment : {"onTrigger", "onComplete"}) {
            held += step.asksFor(take, moment);
            // Only the requests to stop the fortress are counted; the rest are switches.
            if (step.asksFor(giveBack, moment))
                held = take == TutorialAction::stopCreature ? held - 1 : 0;
        }
    }
    return held;
}

TEST_F(Deadlocks, EveryLevelLiesOnARoadFromTheFirst)
{
    for (const Stage& stage : stages) {
        const auto path = pathTo(stage);
        // The path lists the latest level first, so its back is where the road begins. It is empty
        // when no earlier level is found, and then the level itself has to be the first one.
        const Stage& start = path.empty() ? stage : *path.back();
        EXPECT_EQ(start.name(), "0,1") << stage.name();
        EXPECT_TRUE(Profile::current()->levelUnlocked(start.map.id(), start.node.id())) << stage.name();
    }
}

TEST_F(Deadlocks, OneFlagComesLastAndNothingIsLeftStandingBehindTheFortress)
{
    // The fortress stops for good some 90 steps after the flag's trigger, and the widest building must be gone by then.
    constexpr int stepsToScrollAway = 100;
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name());
        // Counts sub-triggers too, whereas the search below looks only at the top level. A flag
        // carried as a sub-trigger thus passes here and stops the test two lines further on.
        ASSERT_EQ(std::ranges::count(stage.everyTrigger(), triggerType::victory, &Trigger::type), 1);
        const auto flag = std::ranges::find(stage.triggers, triggerType::victory, &Trigger::type);
        ASSERT_NE(flag, stage.triggers.end());
        for (const Trigger& trigger : stage.triggers) {
            // Compared by address, since the flag is to be left out as this one entry and not by
            // its values. The flag must have the lowest x: with it at 50, a building needs at
            // least 150 and anything else at least 51.
            if (&trigger != &*flag) {
                EXPECT_GE(trigger.x - flag->x, standsByTheRoad(spawnedBy(trigger)) ? stepsToScrollAway : 1)
                    << trigger.type << " at " << trigger.x;
            }
            // Runs for the flag's own sub-triggers as well, because it stands outside the
            // condition above.
            for (const Trigger& passenger : trigger.triggers)
                EXPECT_FALSE(standsByTheRoad(spawnedBy(passenger))) << passenger.type;
        }
    }
}

TEST_F(Deadlocks, PilesComeOnlyInChallengesThatAskForACollectorOnceThereIsOne)
{
    for (const Stage& stage : stages) {
        if (std::ranges::count(stage.everyTrigger(), "trainingLootBarrel_spawn", &Trigger::type) == 0)
            continue;
        SCOPED_TRACE(stage.name());
        EXPECT_EQ(stage.node.type(), "challenge");
        EXPECT_THAT(std::string(stage.level.description()), testing::ContainsRegex("Bring a (Scavenger|collector)"));
        // The path leaves out the level itself, so a collector that is unlocked by winning this
        // very challenge does not count.
        EXPECT_TRUE(std::ranges::any_of(SquadData::all(), [&](const SquadData& squad) {
            const auto unlockedBy = fmt::format("{},{}", squad.unlock().mapId, squad.unlock().levelId);
            return squad.command().link().starts_with("Collector") && squad.category() == "soldier" &&
                   std::ranges::count(pathTo(stage), unlockedBy, &Stage::name) > 0;
        }));
    }
    // The collector above has to be a soldier, so every castle needs a socket that takes one, or
    // the player could own the squad and have nowhere to put it.
    for (const CastleData& castle : CastleData::all())
        EXPECT_THAT(castle.sockets(), testing::Contains(testing::AnyOf("soldier", anySquad))) << castle.title();
}

TEST_F(Deadlocks, WhatHoldsTheFortressOrHoversStaysWithinReach)
{
    constexpr double retreatDepth = 0.4;
    for (const EnemyData& enemy : EnemyData::all()) {
        SCOPED_TRACE(enemy.id());
        const PropData close = enemy.enemyProp("closeRange");
        const double far = enemy.enemyProp("farRange").value();
        const double stop = enemy.enemyProp("stopCreatureRange").value();

        if (startsWithAny(enemy.id(), {"Clobber", "TrainingClobberfiend", "GorehornGreater"})) {
            // Anywhere else their blows miss the fortress.
            const std::array stands{close.value(), close.value() + close.rand()};
            EXPECT_THAT(stands, testing::Each(AllOf(Ge(0.02), Le(0.16))));
            EXPECT_TRUE(std::ranges::all_of(stands, withinFirstSquadsReach)) << "the gate guard must reach it there";
        } else if (startsWithAny(enemy.id(), {"GoblinCastle", "DartTower", "WizardTower"})) {
            EXPECT_TRUE(withinFirstSquadsReach(stop));
            EXPECT_GE(close.value(), stop) << "its troops would never come out";
        } else if (startsWithAny(enemy.id(), {"DoomWagon", "Elemental"})) {
            EXPECT_TRUE(withinFirstSquadsReach(close.value()));
        } else if (startsWithAny(enemy.id(), {"BattleMage", "SupportWizard", "Dirigible"})) {
            EXPECT_TRUE(withinFirstSquadsReach(close.value()) && withinFirstSquadsReach(far));
        } else if (startsWithAny(enemy.id(), {"DartGoblin", "GorehornMinor"}) && enemy.id() != "DartGoblin_Rage") {
            EXPECT_TRUE(withinFirstSquadsReach(close.value()) && withinFirstSquadsReach(far));
            // The gap between the two ranges has to exceed the retreat: far 0.9 and close 0.4
            // pass, since 0.5 is left, but far 0.7 would leave only 0.3.
            EXPECT_GT(far - retreatDepth, close.value()) << "a retreat would end too close";
        }
        // From here on the checks hold for every enemy, also for those that match none of the
        // prefixes.
        EXPECT_GT(enemy.entityProp("physicalWeakness").value(), 0) << "the first squads could not hurt it";
        for (const PropData& prop : enemy.entityProps())
            EXPECT_GE(prop.value(), 0) << prop.name();
    }
}

TEST_F(Deadlocks, DeductionsNeverEatTheWholeLootAndResearchNeverMakesHitsHeal)
{
    std::vector<double> shares;
    for (const SquadData& squad : SquadData::all())
        shares.push_back(squad.upkeep());
    // The worst case has the costliest squad in every socket. Were there 5 sockets, a highest
    // upkeep of 0.2 would take everything and fail.
    EXPECT_LT(socketCount * std::ranges::max(shares), 1);

    // The effect of one research with all of its units bought. The link must belong to a squad in
    // the data, as the entry found is read at once.
    const auto mostTakenOff = [](std::string_view link, double each) {
        const auto squads = SquadData::all();
        return each *
               std::ranges::find(squads, link, [](const SquadData& s) { return s.command().link(); })->mostUnits();
    };
    // The second physical research adds to only the strongest of the other three. If each had 5
    // units, this would be 0.2 + 0.4 = 0.6, and every weakness of a castle would have to be above
    // 0.6 for a hit still to do damage.
    const double warded =
        mostTakenOff("Research_defensePhysical_II", 0.04) +
        std::max({mostTakenOff("Research_defensePhysical", 0.08), mostTakenOff("Research_defenseCinder", 0.08),
                  mostTakenOff("Research_defenseRage", 0.08)});
    for (const CastleData& castle : CastleData::all()) {
        SCOPED_TRACE(castle.title());
        EXPECT_LT(std::max(castle.upkeep(), castle.repair()), 1);
        for (const plXml& stat : castle.stats())
            if (stat.text("attribute").ends_with("Weakness")) {
                EXPECT_GT(stat.number(), warded);
            }
    }
}

TEST_F(Deadlocks, EveryTutorialGivesBackWhatItTakes)
{
    constexpr std::pair<TutorialAction, TutorialAction> holds[] = {
        {TutorialAction::stopCreature, TutorialAction::unstopCreature},
        {TutorialAction::pauseGame, TutorialAction::resumeGame},
        {TutorialAction::stopTimer, TutorialAction::resumeTimer},
        {TutorialAction::disableInput, TutorialAction::enableInput},
        {TutorialAction::disableNavigation, TutorialAction::enableNavigation},
        {TutorialAction::disableBackNavigation, TutorialAction::enableBackNavigation}};

    for (const TutorialData& tutorial : tutorials()) {
        SCOPED_TRACE(tutorial.id());
        EXPECT_TRUE(tutorial.steps().back().asksFor(TutorialAction::completeTutorial, "onComplete"));
        // A step that names no target keeps the one before it, so only the last target named
        // counts, and a tutorial that never names one passes.
        std::string_view target = "off";
        for (const TutorialStepData& step : tutorial.steps())
            target = step.targetSquad() ? step.targetSquad().text() : target;
        EXPECT_EQ(target, "off");

        for (const auto& [take, giveBack] : holds)
            EXPECT_EQ(stillHeld(tutorial, take, giveBack), 0) << elementOf(take);
    }
}

TEST_F(Deadlocks, ANewPlayerHasWhatTheTutorialsAskFor)
{
    // The other spearmen look only for enemies with an attack score, which the practice target is not.
    EXPECT_EQ(SquadData::find(squadId::gateGuard).command().link(), "Spearman_ai2");
    EXPECT_EQ(SquadData::find(squadId::archers).command().link(), "Longbow_arc");

    Profile& profile = *Profile::current();
    constexpr int spearThrowers = 1;
    EXPECT_EQ(profile.squadUnitsPurchased(squadId::archers), 2);
    // Checked before the purchase, which has to succeed with no loot at all. Afterwards socket 2
    // must still be empty and of the category that the new squad fits.
    EXPECT_EQ(profile.getLoot(), 0);
    EXPECT_TRUE(profile.purchaseSquad(spearThrowers));
    EXPECT_EQ(profile.socketSquadID(2), noSquad);
    EXPECT_EQ(profile.currentCastleXML().sockets()[2], SquadData::find(spearThrowers).category());
}

} // namespace
