#include "EnemyTest.h"
#include "game/gobs/Collectable.h"
#include "game/level/TriggerTypes.h"

#include <fmt/core.h>

#include <random>
#include <set>

namespace {

/// What an enemy does to a fortress that walks up to it and never shoots.
enum Job : unsigned { passes = 0, hurts = 1, stops = 2, buffs = 4, letsTroopsOut = 8 };

struct Member {
    std::string_view name;
    unsigned job;

    friend void PrintTo(const Member& member, std::ostream* out) { *out << member.name; }
};

constexpr unsigned besieges = hurts | stops;
constexpr unsigned garrisons = besieges | letsTroopsOut;
/// The job of a class that derives from no behaviour below.
constexpr unsigned unknown = ~0u;

/// By behaviour: every row of a behaviour's table of variants does the same job, so a new row needs nothing here.
constexpr Member behaviours[] = {
    {"PacingDartGoblin", hurts},
    {"WatchingDartGoblin", hurts},
    {"DartGoblin_Rage", hurts},
    {"GorehornMinor_Standard", hurts},
    {"GorehornGreater_Standard", besieges},
    {"Brute", besieges},
    {"BlinkingMage", hurts},
    {"WalkingMage", hurts},
    {"WaryShaman", buffs},
    {"CreepingShaman", buffs},
    {"Elemental_Rock", besieges},
    {"Elemental_Cinder", besieges},
    {"Glider_Standard", hurts},
    {"Glider_Rage", hurts},
    {"Dirigible_Standard", hurts | letsTroopsOut},
    {"DoomWagon", besieges},
    {"Ballista_Standard", hurts},
    {"Stronghold", garrisons},
    {"CastleWall", garrisons},
    {"GoblinHouse_Standard", letsTroopsOut},
    {"Hall", letsTroopsOut},
    {"Spiketrap_Standard", letsTroopsOut},
    {"Loot_Barrel", passes},
    {"Loot_WheelBarrow", passes},
    {"Loot_Wagon", passes},
    {"TrainingClobberfiend_Standard", stops},
    {"TrainingGoblinHouse_Standard", letsTroopsOut},
    {"TrainingLootBarrel", passes},
    {"TutorialTarget", stops},
};

const plClass* behaviourClass(std::string_view name)
{
    return plClass::find(fmt::format("game.enemies.{}", name));
}

/// Every enemy class of the game, with the job of the behaviour that it is or is a variant of.
std::vector<Member> roster()
{
    std::vector<Member> members;
    for (const plClass* type : plClass::all()) {
        if (type->package() != "game.enemies" || !type->constructible())
            continue;
        Member& member = members.emplace_back(Member{type->name(), unknown});
        const plClass* closest = nullptr;
        for (const auto& [name, job] : behaviours) {
            const plClass* behaviour = behaviourClass(name);
            if (behaviour && type->derivesFrom(*behaviour) && (!closest || behaviour->derivesFrom(*closest))) {
                closest = behaviour;
                member.job = job;
            }
        }
    }
    return members;
}

constexpr int ticksPerSecond = 30;

using Roster = EnemyTest;

TEST_F(Roster, KnowsTheJobOfEveryEnemyClassAndWhatEveryTriggerTypeNames)
{
    for (const auto& [name, job] : behaviours)
        EXPECT_TRUE(behaviourClass(name)) << "there is no class " << name;
    for (const Member& member : roster())
        EXPECT_NE(member.job, unknown) << member.name << " needs its behaviour in the roster";

    for (const std::string_view type : triggerType::spawning())
        EXPECT_TRUE(triggerType::spawnableOf(type)) << type;
}

class EveryEnemy : public EnemyTest, public testing::WithParamInterface<Member> {
protected:
    /// Comes in at the left edge, with a sub-trigger that shows a tip when troops would come out.
    Handle enter()
    {
        LevelElement& enemy = spawn(GetParam().name, 0);
        enemy.setupContainer({.triggers = {{.type = std::string(triggerType::tip), .tipID = "out"}}});
        return enemy;
    }

    /// What it has done within a minute, beside a harmless ally.
    unsigned jobDone()
    {
        unsigned done = passes;
        const Handle ally = dummy(600);
        ally->stationary = true;
        const Handle enemy = enter();
        for (int i = 0; i < 60 * ticksPerSecond && enemy; ++i) {
            tick();
            const auto carries = [&](plName buff) { return ally->link().get(buff) != nullptr; };
            done |= carries("physicalDefenseBuff") || carries("cinderBuff") || carries("rageBuff") ? buffs : passes;
        }
        ally->release();
        done |= fortressDamage() > 0 ? hurts : passes;
        done |= fortressHeld() ? stops : passes;
        return done | (timesShouted("AddTipPop") == 1 ? letsTroopsOut : passes);
    }

    double damageDealtIn(int ticks, double draw, int pauseEvery)
    {
        beginAnew();
        alwaysDraw(draw);
        enter();
        for (int i = 1; i <= ticks; ++i) {
            tick();
            if (pauseEvery > 0 && i % pauseEvery == 0)
                pauseFor(plTime::tickMs);
        }
        return fortressDamage();
    }

    /// Its every move through a life in which it is wounded every ten seconds.
    std::vector<std::string> biography(const Handle& enemy)
    {
        return biography(enemy, [](int) { return 0.0; });
    }

    /// The same, with the battle paused for so many milliseconds before any tick that `pauseBefore` picks.
    template <class PauseBefore>
    std::vector<std::string> biography(const Handle& enemy, PauseBefore pauseBefore)
    {
        std::vector<std::string> moves;
        for (int i = 1; i <= 40 * ticksPerSecond && enemy; ++i) {
            const auto& actor = actorOf(*enemy);
            moves.push_back(fmt::format("{} {:.2f} {} {} {} {} {:.2f}", std::lround(100 * enemy->x), enemy->y(),
                                        enemy->offsetX, actor.currentAnimation().text(), actor.content()->scaleX,
                                        actor.pivotX(), fortressDamage()));
            if (i % 300 == 0)
                wound(*enemy, 0.3);
            if (const double pauseMs = pauseBefore(i); pauseMs > 0)
                pauseFor(pauseMs);
            tick();
        }
        return moves;
    }

    /// What the fortress and the battle see of it on each tick: its state, where it is, the shots in the air, the
    /// harm done, whether it still lives, and how much health it has left, which no pause may give or take.
    std::vector<std::string> battle(const std::function<double(int tick)>& pauseBefore)
    {
        beginAnew();
        const Handle enemy = enter();
        std::vector<std::string> seen;
        for (int i = 1; i <= 45 * ticksPerSecond; ++i) {
            const Entity* body = enemy ? enemy->link().get<Entity>("entity") : nullptr;
            seen.push_back(fmt::format("{} {} {} {} {:.4f} {:.4f}", i, enemy ? enemy->$("main").current.text() : "gone",
                                       enemy ? std::lround(100 * enemy->x) : 0, tagged(tags::enemy_projectile).size(),
                                       fortressDamage(), body ? body->health() : 0.0));
            if (enemy && i % 300 == 0)
                wound(*enemy, 0.3);
            if (const double pauseMs = pauseBefore(i); pauseMs > 0)
                pauseFor(pauseMs);
            tick();
        }
        return seen;
    }
};

TEST_P(EveryEnemy, DoesItsJobAndNoOther)
{
    EXPECT_EQ(jobDone(), GetParam().job);
}

TEST_P(EveryEnemy, PaysWhenKilledAndFreesTheFortress)
{
    const Handle enemy = enter();
    if (GetParam().job & stops)
        ASSERT_TRUE(runUntil(fortressHeld, 60'000));
    else
        run(5000);

    kill(*enemy);
    tick(2);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(timesShouted("EnemyKilled"), 1);
    EXPECT_EQ(timesShouted("GiveBounty"), 1);
    for (LevelElement* pile : tagged(tags::collectable))
        pile->collectable().collected();
    run(5000);
    EXPECT_FALSE(fortressHeld());
    EXPECT_EQ(Enemy::count(), 0);
}

TEST_P(EveryEnemy, GainsNoAttacksFromPauses)
{
    if (!(GetParam().job & hurts))
        return;
    constexpr int ticks = 40 * ticksPerSecond;
    // A pause changes the order within a tick, which can bring each volley on a tick earlier.
    constexpr int leeway = 2 * ticksPerSecond;
    for (const double draw : {0.05, 0.45}) {
        const double undisturbed = damageDealtIn(ticks + leeway, draw, 0);
        for (const int pauseEvery : {7, 50})
            EXPECT_LE(damageDealtIn(ticks, draw, pauseEvery), undisturbed) << draw << ", every " << pauseEvery;
    }
}

TEST_P(EveryEnemy, FightsTheSameBattleHoweverOftenAndWhereverItIsPaused)
{
    const auto undisturbed = battle([](int) { return 0.0; });
    // Once just after it enters each of its states, and once in the middle of each stay.
    std::set<int> instants;
    std::string_view last;
    for (std::size_t i = 0; i < undisturbed.size(); ++i) {
        const std::string_view state = std::string_view(undisturbed[i]).substr(undisturbed[i].find(' ') + 1);
        const std::string_view name = state.substr(0, state.find(' '));
        if (name != last)
            instants.insert(static_cast<int>(i) + 2);
        last = name;
    }
    std::mt19937 chance(GetParam().name.size());
    std::uniform_int_distribution<int> anyTick(1, static_cast<int>(undisturbed.size()));
    for (int n = 0; n < 40; ++n)
        instants.insert(anyTick(chance));
    // Of any length, so that most pauses end between two ticks, and between two frames of the display, whose clock
    // some fliers' speed tweens follow.
    std::uniform_real_distribution<double> anyLength(1, 3000);
    const auto paused = battle([&](int tick) { return instants.contains(tick) ? anyLength(chance) : 0.0; });
    EXPECT_THAT(paused, testing::Pointwise(testing::Eq(), undisturbed));
}

TEST_P(EveryEnemy, LivesTheSameLifeWhenItComesBackFromItsPool)
{
    const Handle fresh = enter();
    const LevelElement* instance = fresh;
    const auto firstLife = biography(fresh);

    beginAnew();
    const Handle reused = enter();
    ASSERT_EQ(reused.get(), instance);
    EXPECT_THAT(biography(reused), testing::Pointwise(testing::Eq(), firstLife));
}

INSTANTIATE_TEST_SUITE_P(, EveryEnemy, testing::ValuesIn(roster()), testing::PrintToStringParamName());

} // namespace
