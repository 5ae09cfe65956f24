/*
 * Rolls a siege cart up to the fortress while it shoots. Two groups of states run side by side:
 * movement goes from move to stopped, and combat goes round between idle and attack, so the bursts
 * carry on whether it rolls or stands. `onCreate` defines the groups before `onStart` enters a
 * state of each. A pause takes the movement state away and keeps its name until the resume.
 */
#include "game/enemies/Bursts.h"
#include "game/enemies/SoundLoop.h"
#include "game/enemies/Wagon.h"
#include "game/enemies/projectiles/EnemyArrow.h"

namespace {

constexpr double fps = 12;
constexpr double wheelbase = 50;
constexpr double firstMoveCheckMs = 2000;
constexpr double moveCheckMs = 250;
constexpr Between muzzleX{4, 9};

/// A siege cart that rolls up to the fortress and stops it, shooting bursts from the moment it is in range.
class DoomWagon final : public Wagon {
    PL_CLASS(DoomWagon, Wagon);

public:
    struct Variant {
        std::string_view name;
        std::string_view atlas;
        Point offset;
        ColliderShape shape;
        Point frontWheel;
        Pusher pusher;
        /// The frame of "push" on which the pusher stands.
        int restingFrame;
        // Counted upwards as a positive number and negated when a shot is made.
        Between muzzleHeight;
        const Volleys& bursts;
    };

    explicit DoomWagon(const Variant& variant) : variant_(variant) {}

    static void listAtlases(plAtlasList& atlases, const Variant& variant)
    {
        atlases.insert(atlases.end(), {variant.atlas, "arrow_rot", variant.pusher.atlas});
        DoomWagon_Arrow.listAtlases(atlases);
    }

private:
    void onCreate() override
    {
        build({.atlas = variant_.atlas,
               .offset = variant_.offset,
               .shape = variant_.shape,
               .tags = {tags::rockMaterial, tags::wood},
               .healthBarScale = 2,
               .speed = {15},
               .depth = {0, 1},
               .spawnOffset = -76});
        arm(siegeBow);
        animate(fps, {"idle", "damaged"});
        const Point wheel = variant_.frontWheel;
        addPart("wheel01", variant_.atlas, "wheel", fps, wheel);
        // The second wheel sits 50 to the left of the front one: at 280 for a front wheel at 330.
        addPart("wheel02", variant_.atlas, "wheel", fps, {wheel.x - wheelbase, wheel.y});
        addPusher(variant_.pusher);
        groupStates("movement", {"move", "stopped"});
        groupStates("combat", {"attack", "idle"});
    }

    void onStart() override
    {
        $activate("move");
        $activate("idle");
    }

    void onRecycle() override
    {
        Super::onRecycle();
        // A wagon that is used again must not resume a state left over from its last life.
        movementState_ = {};
    }

    void onKill() override
    {
        // The rolling loop may still be playing, as the wagon can die before it has stopped.
        rumble_.stop();
        breakDown(variant_.pusher, depthOffset());
    }

    // It leaves its way of moving as well as its main state, and takes it up again.
    void onPause() override
    {
        movementState_ = interrupt("movement");
        Super::onPause();
    }

    void onResume() override
    {
        // Emptied as it is read, so a second resume does not enter the state again; empty means
        // that no pause kept anything.
        if (const plName kept = std::exchange(movementState_, {}); !kept.empty())
            reenter(kept);
        Super::onResume();
    }

    PL_METHOD(void, $move_onEnter)()
    {
        rumble_.hold(playSound("Allwagon_roll", true));
        velX = speed;
        showIntact();
        // The distance is polled by timer: first after 2000 ms, then every 250 ms. A fortress that
        // gets too close at 2100 ms is noticed at 2250 ms.
        action().delayMS(firstMoveCheckMs, &Self::moveCheck);
    }

    void moveCheck()
    {
        if (enemy().tooClose())
            $activate("stopped");
        else
            action().delayMS(moveCheckMs, &Self::moveCheck);
    }

    PL_METHOD(void, $move_onExit)() { rumble_.stop(); }

    PL_METHOD(void, $stopped_onEnter)()
    {
        velX = 0;
        // Freezes the pusher in the frame chosen for it: 0 for the clobber king, 18 for both
        // gorehorns.
        scene().get<lmGpuAnimatedSpriteNode>(variant_.pusher.node)->gotoAndStop("push", variant_.restingFrame);
        stopCreature();
    }

    PL_METHOD(void, $idle_onEnter)() { action().delayMS(bursts::waitMs.draw(), &Self::$activate, "attack"); }

    PL_METHOD(void, $attack_onEnter)()
    {
        // Out of range the volley is skipped, but idle is entered all the same, because its timer
        // is what brings the next try.
        if (enemy().rangeRatio <= enemy().farRange)
            scheduleVolley(variant_.bursts, &Self::shoot);
        $activate("idle");
    }

    void shoot()
    {
        playSound("Bow_TYpes");
        // A height of 0 to 110 gives a y of 0 to -110, which is above the feet and within that
        // wagon's box of 140.
        fire(DoomWagon_Arrow, {muzzleX.draw(), -variant_.muzzleHeight.draw()});
    }

    const Variant& variant_;
    SoundLoop rumble_;
    /// The state of the group `movement` that a pause left.
    plName movementState_;
};

constexpr DoomWagon::Variant wagons[] = {
    {.name = "DoomWagonLvl1_Standard",
     .atlas = "doomWagon01",
     .offset = {-317, -395},
     .shape = Body::box(-35, -85, 70, 90),
     .frontWheel = {330, 375},
     .pusher = {.node = "clobberking",
                .atlas = "clobberKing_push_standard",
                .at = {145, 170},
                .fps = 24,
                .fallOffset = {-145, -200},
                .fallFps = 12},
     .restingFrame = 0,
     .muzzleHeight = {50},
     .bursts = bursts::small},
    {.name = "DoomWagonLvl2_Standard",
     .atlas = "doomWagon02",
     .offset = {-317, -392},
     .shape = Body::box(-45, -140, 90, 140),
     .frontWheel = {330, 375},
     .pusher = {.node = "gorehornMinor",
                .atlas = "gorehornMinor_push_standard",
                .at = {50, 170},
                .fps = 16,
                .fallOffset = {-250, -220},
                .fallFps = 24},
     .restingFrame = 18,
     .muzzleHeight = {0, 110},
     .bursts = bursts::medium},
    {.name = "DoomWagonLvl3_Standard",
     .atlas = "doomWagon03",
     .offset = {-317, -390},
     .shape = Body::box(-50, -210, 100, 210),
     .frontWheel = {325, 370},
     .pusher = {.node = "gorehornGreater",
                .atlas = "gorehornGreater_standard_02",
                .at = {-40, 120},
                .fps = 16,
                .fallOffset = {-350, -260},
                .fallFps = 16},
     .restingFrame = 18,
     .muzzleHeight = {0, 180},
     .bursts = bursts::large},
};
const plVariants<DoomWagon> wagonClasses{wagons};

} // namespace
