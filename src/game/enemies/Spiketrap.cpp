/*
 * Sets up a stationary trap that springs an ambush: while it idles it watches the fortress, and
 * when that comes too close it tells the timeline to spawn. Damage can move it to a battered
 * state, and its death leaves remains.
 */
#include "game/enemies/Body.h"
#include "game/gobs/Timeline.h"

namespace {

constexpr Body body{.atlas = "spiketrap_standard",
                    .offset = {-139, -322},
                    .shape = Body::box(-50, -70, 100, 60),
                    .tags = {tags::structure, tags::rockMaterial},
                    .depth = {0},
                    .spawnOffset = -68,
                    .layerName = layer::structure};
constexpr double fps = 12;

constexpr double health = 20;
constexpr double loot = 10;
constexpr double xp = 1;
constexpr double closeRange = 0.75;

/// An ambush behind a row of stakes. It has no page in the bestiary, and so no figures in enemies.xml.
class Spiketrap_Standard final : public LevelElement, public IRecyclable {
    PL_CLASS(Spiketrap_Standard, LevelElement);

public:
    static void listAtlases(plAtlasList& atlases) { atlases.push_back(body.atlas); }

private:
    void onCreate() override
    {
        entity().maxHealth = health;
        entity().setHealth(health);
        entity().armorRating = Entity::NONE;
        enemy().loot = loot;
        enemy().xp = xp;
        enemy().closeRange = closeRange;
        body.fit(*this);
        addAnimations(createActor(body.layerName), body.atlas, fps, {"idle", "damaged"});
        $group("damaged", "damage_group");
    }

    void onStart() override
    {
        // Idle has no onEnter here, so its animation is started by hand.
        actor().play("idle");
        $activate("idle");
    }

    PL_METHOD(void, onTakeDamage)()
    {
        if (isBattered(*this))
            $activate("damaged");
    }

    PL_METHOD(void, onKill)() { leaveRemains(*this, body.atlas, "destroyed", fps, layer::structure); }

    PL_METHOD(void, $idle_onUpdate)()
    {
        // Asked at every update as long as idle lasts. The damaged state has no such check, so a
        // trap battered before the fortress arrives no longer calls the spawn.
        if (enemy().tooClose())
            timeline().spawn();
    }

    PL_METHOD(void, $damaged_onEnter)() { actor().play("damaged", false); }
};

} // namespace
