/*
 * Sets up three practice props: a dummy that charges and swings, a mock hut and a barrel of loot.
 * They build their body and animations in onCreate and end in onKill with a "death" fall. The
 * dummy is driven by states that hand over to one another: it charges until it is too close, then
 * goes round between attack and idle. The barrel also asks the level for a pile when it breaks.
 */
#include "game/collectables/TutorialLootPile.h"
#include "game/enemies/Construction.h"

namespace {

constexpr double fps = 24;

/// A dummy on wheels that comes up, stops the fortress and swings at it to no effect.
class TrainingClobberfiend_Standard final : public Combatant {
    PL_CLASS(TrainingClobberfiend_Standard, Combatant);

public:
    // All four looks are listed because onCreate may pick whichever of them by chance.
    static void listAtlases(plAtlasList& atlases) { atlases.insert(atlases.end(), std::begin(looks), std::end(looks)); }

private:
    static constexpr std::string_view looks[] = {"trainingClobberfiend01", "trainingClobberfiend02",
                                                 "trainingClobberfiend03", "trainingClobberfiend04"};

    void onCreate() override
    {
        build({.atlas = pick(looks),
               .offset = {-68, -118},
               .shape = Body::circle(20),
               .tags = {tags::wood},
               .speed = {25},
               .spawnOffset = -40});
        animate(fps, {"walk", "attack"});
    }

    void onStart() override { $activate("charge"); }
    void onKill() override { fall("death", fps); }

    PL_METHOD(void, $charge_onEnter)()
    {
        actor().play("walk");
        velX = speed;
    }

    // Checks on every update whether the dummy has come close enough. Clearing velX here matters,
    // because $charge_onEnter set it and the attack and idle states leave it alone.
    PL_METHOD(void, $charge_onUpdate)()
    {
        if (!enemy().tooClose())
            return;
        $activate("attack");
        stopCreature();
        velX = 0;
    }

    PL_METHOD(void, $attack_onEnter)() { playOnce("attack"); }
    PL_METHOD(void, $attack_onAnimationEnd)() { $activate("idle"); }
    // Idle hands straight back to attack, and the end of the attack animation leads here again, so
    // the swing repeats until something else breaks the loop.
    PL_METHOD(void, $idle_onEnter)() { $activate("attack"); }
};

/// A mock hut that lets dummies out. It stands unmarked until it falls.
class TrainingGoblinHouse_Standard final : public Structure {
    PL_CLASS(TrainingGoblinHouse_Standard, Structure);

public:
    static void listAtlases(plAtlasList& atlases) { atlases.push_back(body.atlas); }

private:
    static constexpr Body body{.atlas = "trainingGoblinHouse",
                               .offset = {-115, -118},
                               .shape = Body::box(-50, -70, 100, 60),
                               .tags = {tags::structure, tags::rockMaterial, tags::wood},
                               .depth = {-15, -14},
                               .spawnOffset = -68,
                               .layerName = layer::structure};

    void onCreate() override
    {
        build(body);
        animate(fps, {"idle"});
    }

    void onStart() override
    {
        // This override replaces the base start, so the base has to be called by hand; the log
        // line is all that is added.
        Super::onStart();
        log("goblin house here!!!!");
    }

    // The empty body keeps the base class's answer to damage from running, so a hit that does not
    // kill leaves the picture as it is.
    void onTakeDamage() override {}
    void onKill() override { fall("death", fps, layer::structure); }
    PL_METHOD(void, $idle_onEnter)() { showIntact(); }
};

/// A barrel that spills a pile for the player to collect.
class TrainingLootBarrel final : public Combatant {
    PL_CLASS(TrainingLootBarrel, Combatant);

public:
    // The barrel spawns the pile, so it has to name the pile's atlases along with its own.
    static void listAtlases(plAtlasList& atlases)
    {
        atlases.push_back(body.atlas);
        TutorialLootPile::listAtlases(atlases);
    }

private:
    static constexpr Body body{.atlas = "trainingLootBarrel",
                               .offset = {-70, -117},
                               .shape = Body::circle(15),
                               .tags = {tags::loot, tags::rockMaterial, tags::wood},
                               .healthBarScale = Body::noHealthBar,
                               .depth = {10, 15},
                               .spawnOffset = -23,
                               .layerName = layer::gpuLevel2};
    static constexpr double spillX = 5;

    void onCreate() override
    {
        build(body);
        animate(fps, {"idle"});
    }

    void onStart() override { actor().play("idle"); }

    void onKill() override
    {
        // The pile is ordered with no delay, slightly along x from the barrel: a barrel at x 300
        // spills at 305.
        shout(msg::DelaySpawnLevelElementAt, 0, TutorialLootPile::Class, x + spillX);
        fall("death", fps, body.layerName);
    }
};

} // namespace
