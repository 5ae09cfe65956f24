/*
 * Follows goblins, gorehorns, mages, elementals and airships through whole battles and checks
 * their states, their sounds and the exact damage they do to the fortress. A test usually fixes
 * the random draw, spawns an enemy at a chosen place, runs until it reaches a named state, and
 * then disturbs it with a pause, a flinch or a kill. Damage is the main witness: a repeated or a
 * lost shot shows up as a wrong total. Where an enemy may leave the field during the test, a
 * Handle is kept, which turns false once the enemy is gone.
 */
#include "EnemyTest.h"
#include "game/enemies/Odds.h"
#include "game/enemies/buffs/EnemyBuff.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

using Troops = EnemyTest;

TEST_F(Troops, ShotTablesEndEachInTheirOwnWay)
{
    using AtEnd = ShotChances::AtEnd;
    constexpr double table[] = {0.9, 0.3};
    // Two shots are counted against a table of two chances, so the roll is for a third shot that
    // has no entry. Starting over uses 0.9, which a draw of 0.5 passes; keeping the last uses 0.3,
    // which 0.5 fails and 0.2 passes. Refusing fails even a draw of 0, the most favourable there
    // is.
    const auto thirdShot = [&](AtEnd atEnd, double draw) {
        ShotChances chances(table, atEnd);
        chances.countShot();
        chances.countShot();
        alwaysDraw(draw);
        return chances.roll();
    };
    EXPECT_TRUE(thirdShot(AtEnd::startOver, 0.5));
    EXPECT_FALSE(thirdShot(AtEnd::keepLast, 0.5));
    EXPECT_TRUE(thirdShot(AtEnd::keepLast, 0.2));
    EXPECT_FALSE(thirdShot(AtEnd::refuse, 0));
}

TEST_F(Troops, TheCinderGoblinHasFourArrowsAndTheGreatGorehornSixShots)
{
    struct Case {
        std::string_view name;
        double damage;
    };
    // The expected damage is shots times damage per shot: 4 * 4 = 16 for the goblin and 6 * 60 =
    // 360 for the gorehorn. Ninety seconds leave ample time for more, so the total also proves
    // that the shooting ends.
    for (const auto& [name, damage] : {Case{"DartGoblin_Cinder", 4 * 4}, Case{"GorehornGreater_Standard", 6 * 60}}) {
        beginAnew();
        alwaysDraw(0.05);
        LevelElement& enemy = spawn(name, xAt(0.7));
        // Pinned to its place, the enemy cannot walk out of range or on to a close attack, either
        // of which would alter the total.
        enemy.stationary = true;
        enemy.speed = enemy.velX = 0;
        run(90'000);
        EXPECT_DOUBLE_EQ(fortressDamage(), damage) << name;
    }
}

TEST_F(Troops, AWatcherRetreatsMirroredAndTurnsBackWhenTheFortressStops)
{
    LevelElement& gorehorn = spawn("GorehornMinor_Standard", xAt(0.05));
    EXPECT_EQ(gorehorn.velX, -75);
    EXPECT_EQ(actorOf(gorehorn).scaleX(), -1);

    halt();
    EXPECT_TRUE(gorehorn.$("idle"));
    EXPECT_EQ(gorehorn.velX, 0);
    EXPECT_EQ(actorOf(gorehorn).scaleX(), 1);
    EXPECT_EQ(actorOf(gorehorn).pivotX(), 0);
}

TEST_F(Troops, TheVictoryFlagRoutsTheDartGoblinsButNotTheGorehorn)
{
    halt();
    const Handle pacer = spawn("DartGoblin_Standard", xAt(0.5));
    const Handle watcher = spawn("DartGoblin_Cinder", xAt(0.5));
    const Handle gorehorn = spawn("GorehornMinor_Standard", xAt(0.5));
    plObject::shout(msg::RunAway);
    run(40'000);
    EXPECT_FALSE(pacer);
    EXPECT_FALSE(watcher);
    EXPECT_TRUE(gorehorn);
    // Enemies that run away pay no bounty.
    EXPECT_EQ(timesShouted("GiveBounty"), 0);
}

TEST_F(Troops, AHurtBruteStillLandsItsBlowAndAsksForNoSecondStop)
{
    LevelElement& brute = spawn("Clobberfiend_Armored", xAt(0.2));
    ASSERT_TRUE(reaches(brute, "attack"));
    // The flinch comes while the blow is under way. It must neither cancel nor hasten it: nothing
    // has landed after 400 ms, and the full 22 has by 600 ms.
    flinch(brute);
    run(400);
    EXPECT_EQ(fortressDamage(), 0);
    run(200);
    EXPECT_EQ(fortressDamage(), 22);

    ASSERT_TRUE(reaches(brute, "attack"));
    // The second attack finds the fortress already stopped by the first, so the number of requests
    // stays at one.
    EXPECT_EQ(fortress().stopsRequested(), 1);
}

TEST_F(Troops, APauseInTheMiddleOfAnAttackNeitherRepeatsNorLosesIt)
{
    struct Case {
        std::string_view name;
        plName state;
        double damage;
    };
    for (const auto& [name, state, damage] :
         {Case{"DartGoblin_Standard", "fireWeapon", 2}, Case{"GorehornMinor_Standard", "fireWeapon", 60},
          Case{"ClobberKing_Standard", "attack", 40}, Case{"Ballista_Standard", "attack", 50},
          Case{"Elemental_Rock", "attack", 20}, Case{"BattleMage_Standard", "attack", 20}}) {
        beginAnew();
        alwaysDraw(0.5);
        LevelElement& enemy = spawn(name, xAt(0.6));
        ASSERT_TRUE(reaches(enemy, state)) << name;
        // Three pauses fall within the same attack, so a timer restarted or dropped on resuming
        // has three chances to show itself.
        for (int i = 0; i < 3; ++i)
            pauseFor(1000);
        ASSERT_TRUE(runUntil([&, state = state] { return !enemy.$(state); }, 5000)) << name;
        // Killing the enemy once it leaves the attack state prevents a second attack, while the
        // five seconds that follow let a missile already in flight arrive. The damage is then that
        // of exactly one attack.
        kill(enemy);
        run(5000);
        EXPECT_DOUBLE_EQ(fortressDamage(), damage) << name;
    }
}

TEST_F(Troops, AGoblinHitDuringAPauseFlinchesAfterItAndShootsAgain)
{
    LevelElement& goblin = spawn("DartGoblin_Standard", xAt(0.6));
    ASSERT_TRUE(reaches(goblin, "fireWeapon"));
    plObject::shout(msg::PauseGame);
    flinch(goblin);
    // Battle time is asked for but the game is paused, so the goblin has to stay in its hurt state
    // for the whole two seconds and recover only after the resume.
    EXPECT_FALSE(reaches(goblin, "idle", 2000));
    EXPECT_TRUE(goblin.$("hurt"));
    plObject::shout(msg::ResumeGame);
    EXPECT_TRUE(reaches(goblin, "idle", 1000));
    // Its next decision may be two seconds off, and the aim and the shot come after it.
    EXPECT_TRUE(reaches(goblin, "lowerWeapon", 4000));
}

TEST_F(Troops, TheGreatGorehornFinishesItsShotBeforeItTurnsToRamming)
{
    LevelElement& gorehorn = spawn("GorehornGreater_Standard", xAt(0.6));
    ASSERT_TRUE(reaches(gorehorn, "shoot"));
    // Raising the close range to the gorehorn's present distance makes it count as close from the
    // next tick, without moving it. The fortress is held at once, yet the shot in progress must
    // still be finished, which the single cannon shot on the field confirms further down.
    gorehorn.enemy().closeRange = gorehorn.enemy().rangeRatio;
    tick();
    EXPECT_TRUE(fortressHeld());
    EXPECT_TRUE(gorehorn.$("shoot"));

    ASSERT_TRUE(reaches(gorehorn, "attacking"));
    EXPECT_EQ(onField("GorehornGreater_Cannon").size(), 1u);
    kill(gorehorn);
    EXPECT_EQ(actorOf(*onField("DeathEffect").at(0)).currentAnimation().text(), "attackDeath");
}

TEST_F(Troops, TheGorehornsAndTheBoomGoblinsAreHeardThroughEverythingTheyDo)
{
    using testing::IsSupersetOf;
    alwaysDraw(0.05);
    LevelElement& mother = spawn("GorehornGreater_Standard", xAt(0.6));
    ASSERT_TRUE(reaches(mother, "attack"));
    flinch(mother);
    kill(mother);
    // Other sounds may be heard as well; only the absence of one of these fails the test.
    EXPECT_THAT(sounds, IsSupersetOf({"gorehom_entr", "gorehorn_attack_cannon", "Gorehorn_Melee", "gorehorn_a_flinch",
                                      "gorehorn_death"}));

    beginAnew();
    alwaysDraw(0.05);
    sounds.clear();
    LevelElement& calf = spawn("GorehornMinor_Standard", xAt(0.6));
    ASSERT_TRUE(runUntil([&] { return timesHeard("gorehorn_attack_cannon") == 1; }, 30'000));
    flinch(calf);
    kill(calf);
    EXPECT_THAT(sounds, IsSupersetOf({"gorehom_entr", "gorehorn_a_flinch", "gorehorn_death"}));

    // The runner and the kite keep up their cry until they blow up.
    sounds.clear();
    spawn("DartGoblin_Rage", xAt(0.6));
    spawn("Glider_Rage", xAt(0.6));
    run(1000);
    EXPECT_EQ(timesHeard("ragedart_run"), 2);
}

TEST_F(Troops, BombersPayOnlyWhenKilledAndExplodeEitherWay)
{
    for (const std::string_view name : {"DartGoblin_Rage", "Glider_Rage"}) {
        beginAnew();
        shouted.clear();
        const Handle arriving = spawn(name, xAt(0.6));
        ASSERT_TRUE(runUntil([&] { return !arriving; }, 30'000)) << name;
        run(2000);
        EXPECT_EQ(fortressDamage(), 40) << name;
        EXPECT_EQ(timesShouted("EnemyKilled"), 0) << name;

        // The second bomber dies farther off, at 0.8. Its bomb still appears, but the damage stays
        // at the 40 of the first one, and this time the kill is announced.
        kill(spawn(name, xAt(0.8)));
        EXPECT_EQ(onField(std::string(name) + "_Bomb").size(), 1u) << name;
        run(2000);
        EXPECT_EQ(fortressDamage(), 40) << name;
        EXPECT_EQ(timesShouted("EnemyKilled"), 1) << name;
    }
}

TEST_F(Troops, ABlastHarmsOnlyInItsFirstQuarterSecond)
{
    kill(spawn("DartGoblin_Rage", xAt(0.8)));
    LevelElement& blast = *onField("DartGoblin_Rage_Bomb").at(0);
    // At 270 ms the blast is past its harmful 250 ms but still on the field. Moving it onto the
    // fortress only now shows that age, and not distance, makes it harmless.
    run(270);
    blast.moveTo(fortress().getCenterPoint());
    tick();
    EXPECT_TRUE(blast.alive());
    EXPECT_EQ(fortressDamage(), 0);
}

TEST_F(Troops, AMageTeleportsAfterThreeMissilesAndLosesAShotToAFlinch)
{
    halt();
    alwaysDraw(0.3);
    LevelElement& mage = spawn("BattleMage_Standard", 0);
    EXPECT_TRUE(mage.enemy().inRange());
    ASSERT_TRUE(reaches(mage, "attack"));
    run(1000);
    // The flinch comes one second into the attack, before the missile has left, and the following
    // second stays silent. The lost shot does not count towards the teleport: three missiles are
    // still launched before it.
    flinch(mage);
    run(1000);
    EXPECT_EQ(timesHeard("magic_launch"), 0);

    ASSERT_TRUE(reaches(mage, "teleportOut"));
    EXPECT_EQ(timesHeard("magic_launch"), 3);
}

TEST_F(Troops, AMagePausedAfterItsShotDoesNotCastItAgain)
{
    halt();
    LevelElement& mage = spawn("BattleMage_Standard", 0);
    ASSERT_TRUE(runUntil([&] { return timesHeard("magic_launch") == 1; }, 10'000));
    // The missile is out but the attack state has not ended, which is the moment when a resumed
    // attack could cast again. A total of 20 means one missile.
    ASSERT_TRUE(mage.$("attack"));
    pauseFor(100);
    ASSERT_TRUE(reaches(mage, "idle"));
    kill(mage);
    run(5000);
    EXPECT_EQ(fortressDamage(), 20);
}

TEST_F(Troops, AShamanWithoutAlliesStaysOnTheField)
{
    halt();
    for (const std::string_view name : {"SupportWizard_Standard", "SupportWizard_Cinder"}) {
        const Handle shaman = spawn(name, xAt(0.6));
        EXPECT_FALSE(runUntil([&] { return !shaman || shaman->enemy().rangeRatio < 0; }, 120'000)) << name;
        // The first shaman has to go before the next is spawned, or the second would not be alone.
        if (shaman)
            shaman->release();
    }
}

TEST_F(Troops, AShamanWhoseTargetDiesDuringAPauseLooksForAnother)
{
    halt();
    Dummy& ally = dummy(700);
    LevelElement& shaman = spawn("SupportWizard_Standard", 500);
    ASSERT_TRUE(reaches(shaman, "buff"));
    plObject::shout(msg::PauseGame);
    ally.release();
    plObject::shout(msg::ResumeGame);
    // The spell it had begun lands on nothing, and then it looks about.
    EXPECT_TRUE(reaches(shaman, "moveToTargetRange", 3000));
}

class Buffs : public EnemyTest {
protected:
    // Kind names the buff's atlas, class and id. The atlas is loaded and the host advanced by zero
    // first, so the buff is set up with its texture requested and no battle time spent.
    template <class Kind>
    void cast(LevelElement& ally, double amount)
    {
        lmGpuTextureLibrary::loadTexture(Kind::atlas);
        host.advance(0);
        ally.entity().buff(Kind::Class, Kind::buffID)->setup(amount);
    }
};

TEST_F(Buffs, ArmourRisesForTenSecondsOfBattleButNeverBeyondTheTable)
{
    Dummy& heavy = dummy(100);
    Dummy& heaviest = dummy(200);
    heavy.entity().armorRating = Entity::HEAVY;
    heaviest.entity().armorRating = Entity::SUPERHEAVY;
    cast<EnemyPhysicalDefenseBuff>(heavy, 1);
    cast<EnemyPhysicalDefenseBuff>(heaviest, 1);
    // With the pause included 14.9 seconds go by, but only 9.9 of them are battle, so the buff
    // must still hold. The 200 ms further down carry it past ten seconds.
    run(9900);
    pauseFor(5000);
    EXPECT_EQ(heavy.entity().armorRating, Entity::SUPERHEAVY);
    EXPECT_EQ(heavy.link().get<LevelElement>("physicalDefenseBuff")->position(), heavy.position());
    // Armour already at the top of the table gains nothing, and no buff is shown on the ally
    // either.
    EXPECT_FALSE(heaviest.link().get("physicalDefenseBuff"));

    run(200);
    EXPECT_EQ(heavy.entity().armorRating, Entity::HEAVY);
    EXPECT_FALSE(heavy.link().get("physicalDefenseBuff"));
    EXPECT_EQ(heaviest.entity().armorRating, Entity::SUPERHEAVY);
}

TEST_F(Buffs, CinderStrengthensOnlyTheBlowsStruckWhileItLasts)
{
    LevelElement& brute = spawn("Clobberfiend_Standard", xAt(0.2));
    // Runs until the damage rises and returns the rise alone, so earlier blows do not matter. If
    // no blow lands within ten seconds the result is 0, which fails the comparison. With a buff of
    // 0.2 a blow of 20 becomes 20 * 1.2 = 24.
    const auto nextBlow = [&] {
        const double before = fortressDamage();
        runUntil([&] { return fortressDamage() > before; }, 10'000);
        return fortressDamage() - before;
    };
    EXPECT_NEAR(nextBlow(), 20, 1e-6);
    cast<EnemyCinderBuff>(brute, 0.2);
    EXPECT_NEAR(nextBlow(), 24, 1e-6);
    run(5000);
    EXPECT_NEAR(nextBlow(), 20, 1e-6);
}

using Elementals = EnemyTest;

TEST_F(Elementals, APileOutOfViewSleepsOn)
{
    halt();
    LevelElement& pile = spawn("Elemental_Rock", 0);
    EXPECT_FALSE(reaches(pile, "assemble", 10'000));
}

TEST_F(Elementals, TheRockGiantGetsItsBoxEvenWhenHurtWhileAssembling)
{
    LevelElement& giant = spawn("Elemental_Rock", xAt(0.6));
    ASSERT_TRUE(reaches(giant, "assemble"));
    EXPECT_EQ(giant.collider().rect.height, 60);
    flinch(giant);
    // The pile's box is 60 high. A flinch cuts the assembling short, and the full-sized box has to
    // be in place all the same.
    EXPECT_EQ(giant.collider().rect, (Rect{-69, -138, 110, 150}));
}

TEST_F(Elementals, TheCinderGiantFlinchesOnlyOnceItStandsAndStillStopsTheFortress)
{
    LevelElement& giant = spawn("Elemental_Cinder", 0);
    // The condition itself strikes the giant each time it is checked, so blows rain on it from the
    // start. The first one to take effect must find it already moving.
    ASSERT_TRUE(runUntil(
        [&] {
            flinch(giant);
            return giant.$("hurt").everEntered;
        },
        60'000));
    EXPECT_TRUE(giant.$("moving"));
    EXPECT_EQ(fortressDamage(), 0);
    EXPECT_TRUE(runUntil(fortressHeld, 60'000));
}

TEST_F(Elementals, SpikesLeadUpToTheFortressAndEachHarmsItOnce)
{
    alwaysDraw(0.3);
    LevelElement& giant = spawn("Elemental_Cinder", xAt(0.6));
    ASSERT_TRUE(reaches(giant, "attack"));
    ASSERT_TRUE(runUntil([] { return onField("Elemental_Cinder_Spike").size() == 3; }, 3000));
    const auto spikes = onField("Elemental_Cinder_Spike");
    // The way to the fortress is split in three: with the giant at 100 and the fortress at 400,
    // the first two spikes stand at 200 and 300. The last is placed on the fortress's centre
    // instead of at its x.
    const double third = (fortress().x - giant.x) / 3;
    EXPECT_NEAR(spikes[0]->x, giant.x + third, 1e-6);
    EXPECT_NEAR(spikes[1]->x, giant.x + 2 * third, 1e-6);
    EXPECT_EQ(spikes[2]->x, fortress().getCenterPoint().x);
    // Counted while the spikes still exist, since the pointers must not be used once the field is
    // empty of them. Each spike that touches the fortress is worth 40, however long it stays.
    const auto touching =
        std::ranges::count_if(spikes, [](auto* one) { return one->collider().testCollision(fortress()); });

    ASSERT_TRUE(runUntil([] { return onField("Elemental_Cinder_Spike").empty(); }, 3000));
    EXPECT_EQ(fortressDamage(), 40.0 * touching);
}

using Fliers = EnemyTest;

TEST_F(Fliers, TheDirigibleShuttlesBetweenItsRanges)
{
    LevelElement& airship = spawn("Dirigible_Standard", 0);
    ASSERT_TRUE(reaches(airship, "matching"));
    run(3000);
    EXPECT_EQ(airship.velX, -90);
    halt();
    run(3000);
    EXPECT_EQ(airship.velX, -60);
    ASSERT_TRUE(reaches(airship, "slack"));
    run(3000);
    EXPECT_EQ(airship.velX, 40);
}

/// The airships' heights on every tick, digested by the bits of each height, one digest for every five seconds.
std::vector<std::uint64_t> courseDigests(const std::vector<std::vector<double>>& heightsByTick)
{
    // 150 ticks make five seconds at 30 ticks a second, so the 1500 ticks of the battle give ten
    // digests. Each byte is folded in by xor and then multiplication, as in FNV-1a, with unsigned
    // wrap-around; the order of ticks, airships and bytes therefore counts, and a difference in
    // the last bit of one height changes its digest.
    constexpr std::size_t ticksPerDigest = 150;
    std::vector<std::uint64_t> digests;
    for (std::size_t tick = 0; tick < heightsByTick.size(); ++tick) {
        if (tick % ticksPerDigest == 0)
            digests.push_back(0xcbf29ce484222325);
        for (const double height : heightsByTick[tick])
            for (const auto byte : std::bit_cast<std::array<std::uint8_t, sizeof(double)>>(height))
                digests.back() = (digests.back() ^ byte) * 0x100000001b3;
    }
    return digests;
}

// Two airships bob along through a battle whose fortress walks, stands and walks again. Their heights on every tick
// are held against those recorded before their height was given a setter, bit for bit.
TEST_F(Fliers, TheDirigiblesKeepTheirCourseTickForTick)
{
    std::vector<Handle> airships{spawn("Dirigible_Standard", 0)};
    std::vector<std::vector<double>> heights;
    for (int tick = 1; tick <= 1500; ++tick) {
        if (tick == 100)
            airships.emplace_back(spawn("Dirigible_Standard", -200));
        if (tick == 600)
            halt();
        if (tick == 1050)
            plObject::shout(msg::StopDerequest);
        // The loop counter hides the fixture's method of the same name, hence the explicit this.
        this->tick();
        std::vector<double>& now = heights.emplace_back();
        for (const Handle& airship : airships)
            if (airship)
                now.push_back(airship->y());
    }
    ASSERT_EQ(heights.back().size(), 2U) << "both airships stay on the field to the end";
    EXPECT_THAT(courseDigests(heights),
                testing::ElementsAre(6682105786362598127U, 615751653048188184U, 16079858802174785995U,
                                     6740809156067169675U, 9068859689854486396U, 9413151091524162437U,
                                     3506973811626644383U, 14009060285990405077U, 5539807358217840189U,
                                     9555586858232498858U));
}

TEST_F(Fliers, TheDirigiblesWreckStartsWhereItFlewAndEndsInEighteenExplosions)
{
    LevelElement& airship = spawn("Dirigible_Standard", 500);
    run(1000);
    const double pivotX = actorOf(airship).pivotX();
    kill(airship);
    const Handle wreck = onField("DeathEffect_Dirigible").at(0);
    EXPECT_EQ(actorOf(*wreck).pivotX(), pivotX);
    // Arrows still in flight could add effects of their own, so they are removed and the record is
    // cleared before the explosions are counted.
    for (LevelElement* arrow : tagged(tags::enemy_projectile))
        arrow->release();
    shouted.clear();
    run(2300);
    EXPECT_EQ(timesShouted("SpawnEffect"), 12);
    run(200);
    EXPECT_EQ(timesShouted("SpawnEffect"), 18);
    EXPECT_FALSE(wreck);
}

TEST_F(Fliers, AGlidersWreckHangsStillInAPauseAndLandsOnTheGroundLine)
{
    kill(spawn("Glider_Standard", 500));
    LevelElement& wreck = *onField("DeathEffect_Glider").at(0);
    run(600);
    const double fallingSpeed = wreck.velY;
    const double alpha = actorOf(wreck).alpha();
    pauseFor(2000);
    EXPECT_EQ(wreck.velY, fallingSpeed);
    EXPECT_EQ(actorOf(wreck).alpha(), alpha);

    run(2000);
    // The comparison is exact: the wreck must be set on the ground line and not come to rest a
    // fraction beyond it.
    EXPECT_EQ(wreck.y(), Scene::groundY);
    EXPECT_EQ(actorOf(wreck).alpha(), 0);
}

} // namespace
