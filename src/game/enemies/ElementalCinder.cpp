/*
 * Runs the cinder giant as two groups of states side by side: one tells whether it is still moving
 * or has stopped at the fortress, the other what it is doing. The pile wakes, gets the giant's
 * collider, and then returns to "idle" after its actions, where the next one is drawn. A timer
 * watches for closeness while it moves; once stopped, it restarts "idle", and spikes join the
 * choice.
 */
#include "game/enemies/Elemental.h"
#include "game/enemies/projectiles/CinderSpike.h"
#include "game/enemies/projectiles/EnemyMissile.h"
#include "game/player/Creature.h"

namespace {

constexpr std::string_view atlas = "elementalCinderA";
constexpr std::string_view attackAtlas = "elementalCinderB";
constexpr Point offset{-243.95, -336.6};
constexpr ColliderShape pileShape = Body::box(-176, -182, 212, 214);
constexpr ColliderShape giantShape = Body::box(10, -50, 110, 150);
constexpr Between wakingRange{0.9, 0.95};

constexpr double moveCheckMs = 200;
constexpr Between restMs{650, 900};
constexpr Between walkMs{1000, 2500};

constexpr EnemyBallistics breath{.vxStart = 340, .vxRand = 20, .gravityBonus = 25, .gravityRand = 3};
constexpr Point mouth{90.95, -113.05};
constexpr Between chargeMs{1500, 2500};
// At 12 frames a second, 15 frames last 1.25 s, the delay from the start of "blastAttack" to the
// fireball.
constexpr double fireballFrame = 15;

constexpr double firstSpikeMs = 1700;
constexpr double spikeEveryMs = 100;
constexpr double restAfterSpikesMs = 1000;

/// A line of spikes: some that lead up to the fortress, and then those that come up under it.
struct SpikeRow {
    int hits;
    int leading;

    static SpikeRow draw()
    {
        // A draw of 0.05 gives three hits after three leading spikes, 0.5 gives one after two, and
        // 0.8 gives two after three.
        const double drawn = plObject::rand(1);
        if (drawn <= 0.1)
            return {3, 3};
        return drawn >= 0.75 ? SpikeRow{2, 3} : SpikeRow{1, 2};
    }
};

/// The cinder giant. It advances behind fireballs, and once it has stopped the fortress it raises spikes as well.
class Elemental_Cinder final : public Elemental {
    PL_CLASS(Elemental_Cinder, Elemental);

public:
    static void listAtlases(plAtlasList& atlases)
    {
        atlases.insert(atlases.end(), {atlas, attackAtlas});
        Elemental_Cinder_Fireball.listAtlases(atlases);
        Elemental_Cinder_Spike::listAtlases(atlases);
    }

private:
    void onCreate() override
    {
        build(pileOf(atlas, offset, pileShape));
        arm({}, "weapon_spike");
        arm(breath, "weapon_fireball");
        animate(fps, {"assemble", "hit", "walk"});
        addAnimations(actor(), attackAtlas, fps, {"blastAttack", "blastCharge", "spikeAttack"});
        groupStates("cinder_movement", {"moving", "stopped"});
        groupStates("cinder_behavior",
                    {"disassembled", "assemble", "idle", "walk", "charging", "attack_charge", "attack", "hurt"});
    }

    void onStart() override { $activate("disassembled"); }

    /// A flinch before it is on its feet would keep it from ever setting out.
    PL_METHOD(void, onHurt)()
    {
        // The movement group is empty until setOut, so this is false for the pile and while it
        // assembles.
        if ($("cinder_movement"))
            $activate("hurt");
    }

    PL_METHOD(void, $disassembled_onEnter)() { lieDormant(wakingRange); }

    PL_METHOD(void, $assemble_onAnimationEnd)()
    {
        reshape(*this, giantShape);
        action().delayF(1, &Self::setOut);
    }

    void setOut()
    {
        // "moving" has to come first, because entering "idle" asks for it to choose the next step.
        $activate("moving");
        $activate("idle");
    }

    PL_METHOD(void, $moving_onEnter)() { moveCheck(); }

    void moveCheck()
    {
        if (enemy().tooClose())
            $activate("stopped");
        else
            action().delayMS(moveCheckMs, &Self::moveCheck);
    }

    PL_METHOD(void, $stopped_onEnter)()
    {
        stopCreature();
        // Drops the timers still pending, such as the end of a walk or a fireball not yet thrown,
        // which would otherwise break into the new round.
        action().clear();
        // Leaving "idle" first makes its entry run again even if the giant was resting there. Its
        // timer has just been cleared, and without a new one it would stand still for good.
        $deactivate("idle");
        $activate("idle");
    }

    PL_METHOD(void, $idle_onEnter)()
    {
        actor().gotoAndStop("blastCharge", 1);
        velX = 0;
        const bool charges = rand(1) >= 0.5;
        if ($("moving") && charges)
            $activate("charging");
        else if ($("moving"))
            action().delayMS(restMs.draw(), &Self::$activate, "walk");
        else if (charges)
            action().delayMS(restMs.draw(), &Self::$activate, "charging");
        else
            action().delayMS(restMs.draw(), &Self::$activate, "attack");
    }

    PL_METHOD(void, $walk_onEnter)() { trudge(walkMs); }

    PL_METHOD(void, $charging_onEnter)()
    {
        velX = 0;
        playOnce("blastCharge");
        action().delayMS(chargeMs.draw(), &Self::$activate, "attack_charge");
    }

    PL_METHOD(void, $attack_charge_onEnter)()
    {
        playOnce("blastAttack");
        action().delayS(fireballFrame / fps, &Self::shootFireball);
    }

    void shootFireball()
    {
        const Point from{x + mouth.x, y() + mouth.y};
        launch(Elemental_Cinder_Fireball, from, Point{BurdenDrake::post.x, from.y}, "weapon_fireball");
    }

    PL_METHOD(void, $attack_charge_onAnimationEnd)() { action().delayF(1, &Self::$activate, "idle"); }

    PL_METHOD(void, $attack_onEnter)()
    {
        playSound("golem_pound");
        playOnce("spikeAttack");
        velX = 0;
        const SpikeRow row = SpikeRow::draw();
        log("spikes! hit:", row.hits, "leading:", row.leading);
        // A row of one hit and two leading spikes sets three timers, at 1700, 1800 and 1900 ms.
        for (int i = 0; i < row.leading + row.hits; ++i)
            action().delayMS(firstSpikeMs + spikeEveryMs * i, &Self::spike, i, row.leading);
    }

    void spike(int index, int leading)
    {
        Creature* fortress = Creature::current();
        if (!fortress)
            return;
        // With two leading spikes, they rise a third and two thirds of the way to the fortress;
        // adding 1 to the count keeps the last one short of it. Later indexes go to its centre.
        // Both positions are read now, not when the attack began.
        const double spikeX =
            index < leading ? std::lerp(x, fortress->x, (index + 1.0) / (leading + 1)) : fortress->getCenterPoint().x;
        launch(Elemental_Cinder_Spike::Class, {spikeX, Scene::groundY}, {}, "weapon_spike");
    }

    PL_METHOD(void, $attack_onAnimationEnd)() { action().delayMS(restAfterSpikesMs, &Self::$activate, "idle"); }
    PL_METHOD(void, $hurt_onAnimationEnd)() { action().delayF(1, &Self::$activate, "idle"); }
};

} // namespace
