/*
 * Sends a goblin running at the fortress with a bomb. The charge ends when it passes the left edge
 * of the fortress's collider or when it is killed, and both lead to the same state, which launches
 * the bomb and releases the goblin.
 */
#include "game/enemies/Combatant.h"
#include "game/enemies/SoundLoop.h"
#include "game/enemies/projectiles/RageBomb.h"
#include "game/player/Creature.h"

namespace {

constexpr Body body{.atlas = "dartGoblin_rage",
                    .offset = {-82, -93},
                    .shape = Body::circle(13, {0, -29}),
                    .tags = {tags::squishy_small},
                    .speed = {40},
                    .spawnOffset = -40};
constexpr double fps = 24;
constexpr double bombHeight = 20;

/// A goblin that runs a bomb into the fortress. Killed on the way, it explodes where it falls.
class DartGoblin_Rage final : public Combatant {
    PL_CLASS(DartGoblin_Rage, Combatant);

public:
    static void listAtlases(plAtlasList& atlases)
    {
        atlases.push_back(body.atlas);
        DartGoblin_Rage_Bomb.listAtlases(atlases);
    }

private:
    void onCreate() override
    {
        build(body);
        arm();
        animate(fps, {"walk"});
    }

    void onStart() override { $activate("charge"); }
    void onKill() override { $activate("suicide"); }

    PL_METHOD(void, $charge_onEnter)()
    {
        warCry_.hold(sound().play("ragedart_run", true, soundLayer::enemies));
        actor().play("walk");
        velX = speed;
    }

    PL_METHOD(void, $charge_onUpdate)()
    {
        // The test for null comes first, so without a fortress it just runs on.
        if (Creature* fortress = Creature::current(); fortress && x > fortress->collider().placed().left)
            $activate("suicide");
    }

    // The cry is started as a loop, so it is stopped here whichever way the charge ends.
    PL_METHOD(void, $charge_onExit)() { warCry_.stop(); }
    PL_METHOD(void, $suicide_onEnter)() { explode(DartGoblin_Rage_Bomb, {x, y() - bombHeight}); }

    SoundLoop warCry_;
};

} // namespace
