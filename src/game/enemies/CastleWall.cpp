/*
 * Runs a wall that stays silent until the fortress comes into its stopping range, halts it there
 * and from then on shoots in bursts. The states stopped and attack take turns: one waits, the
 * other hands a volley to timers and goes straight back. The look of damage is a state in a group
 * of its own, so it does not disturb the shooting.
 */
#include "game/enemies/Bursts.h"
#include "game/enemies/Construction.h"
#include "game/enemies/projectiles/EnemyArrow.h"

namespace {

constexpr double fps = 12;
constexpr Between muzzleX{75, 80};
constexpr double muzzleY = -75;

/// A wall across the road. It holds its fire until it has stopped the fortress.
class CastleWall final : public Structure {
    PL_CLASS(CastleWall, Structure);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        Point offset;
        ColliderShape shape;
        double spawnOffset = 0;
        // A reference lets the constant table name the shared volleys, which are themselves no
        // compile-time constants.
        const Volleys& bursts;
    };

    explicit CastleWall(const Variant& variant) : variant_(variant) {}

    static void listAtlases(plAtlasList& atlases, const Variant& variant)
    {
        atlases.insert(atlases.end(), {variant.atlas, "clobberfiend_standard", "dartGoblin_standard"});
        DoomWagon_Arrow.listAtlases(atlases);
    }

private:
    void onCreate() override
    {
        build({.atlas = variant_.atlas,
               .offset = variant_.offset,
               .shape = variant_.shape,
               .tags = {tags::structure, tags::rockMaterial, tags::stone},
               .healthBarScale = 2,
               .depth = {-14, -13},
               .spawnOffset = variant_.spawnOffset,
               .layerName = layer::structure});
        arm(siegeBow);
        animate(fps, {"idle", "damaged"});
    }

    void onKill() override { collapse("structure_stone_destroyed"); }

    PL_METHOD(void, onAtStopCreatureRange)()
    {
        stopCreature();
        $activate("stopped");
    }

    PL_METHOD(void, $idle_onEnter)() { showIntact(false); }

    PL_METHOD(void, $stopped_onEnter)() { action().delayMS(bursts::waitMs.draw(), &Self::$activate, "attack"); }

    PL_METHOD(void, $attack_onEnter)()
    {
        // The shots come from timers while the wall already waits again. The longest burst of the
        // large wall ends after 800 ms and the shortest wait is 1250 ms, so one burst is over
        // before the next begins.
        scheduleVolley(variant_.bursts, &Self::shoot);
        $activate("stopped");
    }

    void shoot()
    {
        playSound("Bow_TYpes");
        // Each arrow draws its own x, so the arrows of a burst leave from slightly different
        // points.
        fire(DoomWagon_Arrow, {muzzleX.draw(), muzzleY});
    }

    void $damaged_onEnter() override { playOnce("damaged"); }

    const Variant& variant_;
};

constexpr CastleWall::Variant walls[] = {
    {.name = "GoblinCastleWall_Small",
     .atlas = "goblinCastleWall_small",
     .offset = {-173, -231},
     .shape = Body::box(-29, -98, 70, 100),
     .spawnOffset = -86,
     .bursts = bursts::small},
    {.name = "GoblinCastleWall_Medium",
     .atlas = "goblinCastleWall_medium",
     .offset = {-231, -339},
     .shape = Body::box(-80, -200, 150, 200),
     .bursts = bursts::medium},
    {.name = "GoblinCastleWall_Large",
     .atlas = "goblinCastleWall_large",
     .offset = {-274, -336},
     .shape = Body::box(-80, -200, 170, 200),
     .bursts = bursts::large},
};
const plVariants<CastleWall> wallClasses{walls};

} // namespace
