#pragma once

#include "game/Messages.h"
#include "game/Tags.h"
#include "game/gobs/Collider.h"
#include "game/gobs/Enemy.h"
#include "game/gobs/Entity.h"
#include "game/gobs/Projectile.h"
#include "lumaform/plSceneT.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

class Collectable;
class HealthBar;
class Sortable;
class Timeline;
class plSound;

/// Lengths are design units with y growing downward, and speeds are design units per second.
/// The height and the lane, which order drawing, are the element's own: see `moveTo` and `setDepthOffset`.
struct Placement {
    double x = 0;
    double velX = 0;
    double velY = 0;
    /// From the position to the sprites' origin.
    double offsetX = 0;
    double offsetY = 0;
    /// Added to the x at which the level spawns the element.
    double spawnOffset = 0;
    /// For a subclass to turn into a velocity.
    double speed = 0;
    /// Does not scroll with the world.
    bool stationary = false;
};

/// Anything on the battlefield. Once started it moves on every tick, places its sprites, pauses with the battle and
/// goes when it leaves the screen. Its main sprite is the node "actor".
///
/// The pause rule. A pause stops the actor's animation, leaves `core` (the element stands) and leaves the current state
/// of the group `main`, whose `onExit` runs; then the delayed calls, the sounds, the other groups' states and the
/// components hold where they are. The resume starts the animation, enters `core` and the kept state again, whose
/// `onEnter` runs again, and lets the rest go on. Both hooks run as a replay (plReplay): the element stays where it was
/// in its state, so nothing they ask of the engine happens, and its placement, its enemy and collider figures and the
/// way its actor faces are put back afterwards. A hook is therefore written for a real entry and exit only, and never
/// asks whether it comes back from a pause; the left states keep their places on the clocks, so the battle after the
/// resume is the one there would have been without the pause. A class with more to leave (another group, or sprites
/// besides the actor) does it in `onPause` and `onResume`, which run after the base's, with `interrupt` and `reenter`.
class LevelElement : public plElement, public Placement {
    PL_DECLARE_CLASS(LevelElement, plElement);

public:
    /// How fast the world scrolls: 0 while the fortress stands, and outside a battle.
    static double levelSpeed() { return plGlobalsT::get(key::LEVEL_SPEED).value_or(0); }

    /// Components are made on first use. Asking for `enemy` makes the element one.
    Collectable& collectable();
    Collider& collider() { return fastCollider ? *fastCollider : gob<Collider>("collider"); }
    Enemy& enemy() { return fastEnemy ? *fastEnemy : gob<Enemy>("enemy"); }
    Entity& entity() { return gob<Entity>("entity"); }
    HealthBar& healthBar();
    Projectile& projectile() { return gob<Projectile>("projectile"); }
    Sortable& sortable();
    Timeline& timeline();

    double y() const { return y_; }
    /// A lane in front of the ground line: it is added to the y of the sprites and the collider, and orders drawing.
    double depthOffset() const { return depthOffset_; }
    Point position() const { return {x, y_}; }
    /// Besides the tick's motion, the only ways to change the height and the lane, which the depth order sorts by:
    /// each tells it of the change.
    void moveTo(Point point);
    void setDepthOffset(double offset);
    void setOffset(Point offset);

    void setupX(double spawnX);
    /// Hands the trigger's sub-triggers, if it has any, to the timeline.
    void setupContainer(const Trigger& trigger);
    void start();
    /// Places the sprites and tells the range events. For after a move between ticks.
    void updatePosition();

    bool alive() const { return !run_.doomed && !released(); }
    /// Dies now, and is released once the tick's collision pass is over.
    void delayRelease();

    /// Holds the fortress from now until this element is killed or collected.
    void stopCreature();

    /// Plays through the level, so the sound outlives the element, and louder the nearer the fortress is. Only for
    /// elements with an enemy component. Null when no sound started.
    plSound* playSound(plName name, bool loop = false);
    plSound* chanceSound(double chance, std::span<const plName> names);
    plSound* chanceSound(double chance, std::initializer_list<plName> names);

    /// Called on every sortable element, from the back to the front, to put its sprites on top of their layer.
    virtual void onSorted();
    /// What the depth order sorts by, and its note of having done so.
    std::pair<double, double> depthKey() const { return {depthOffset_, y_}; }
    void depthSorted() { run_.sortedKey = depthKey(); }
    /// Counts the times that an element sorted by depth has moved off the key it was sorted by. Only grows.
    static std::uint64_t depthKeyChanges() { return depthKeyChanges_; }

protected:
    /// Makes the node "actor" as an animated sprite. It is attached to nothing when no layer is given.
    lmGpuAnimatedSpriteNode& createActor(plName layerName = {});
    /// The node that `createActor` made.
    lmGpuAnimatedSpriteNode& actor() const { return *run_.animatedActor; }

    virtual void onStart() {}
    virtual void onStarted() {}
    virtual void onStopCreature() {}

    /// A pause's leaving of the group's current state and a resume's entering of it again, for a class that pauses
    /// a group besides `main` (see the pause rule above). Answers the state that it left.
    plName interrupt(plName group);
    void reenter(plName stateName);

    void onPreCreate() override;
    void _onPause() override;
    void _onResume() override;
    /// Puts back what lies in this class, so a pooled subclass's `onRecycle` sees only to its own fields.
    void _create() override;

private:
    friend class Collider;
    friend class Enemy;
    friend class HealthBar;

    struct Run {
        bool started = false;
        bool doomed = false;
        bool holdsCreature = false;
        /// What a pause left, to be entered again at the resume.
        bool keptCore = false;
        plName keptState;
        lmGpuAnimatedSpriteNode* animatedActor = nullptr;
        std::optional<std::pair<double, double>> sortedKey;
    };

    /// What a replay leaves as it found it: where the element is and how it moves, the figures of its enemy and
    /// collider components, and which way its actor faces. Nothing else is put back, so no `onEnter` or `onExit` may
    /// change another field, such as its health.
    struct Standing {
        Placement placement;
        double y = 0;
        double depthOffset = 0;
        std::optional<EnemyStats> enemy;
        std::optional<ColliderShape> shape;
        double scaleX = 1;
        double scaleY = 1;
        double pivotX = 0;
        double pivotY = 0;
    };

    Standing standing() const;
    void stand(const Standing& standing);

    lmSceneNode* actorNode() const { return run_.animatedActor ? run_.animatedActor : scene().get("actor"); }
    void screenRangeOut();
    void noteDepthKey()
    {
        if (run_.sortedKey && *run_.sortedKey != depthKey())
            ++depthKeyChanges_;
    }

    PL_METHOD(void, $core_onUpdate)();
    PL_METHOD(void, _onKill)();
    PL_METHOD(void, onPausePlay)() { pause(); }
    PL_METHOD(void, onResumePlay)() { resume(); }

    /// The components that take part in every placement enter and clear these themselves.
    Collider* fastCollider = nullptr;
    Enemy* fastEnemy = nullptr;
    HealthBar* fastHealthBar = nullptr;
    double y_ = 0;
    double depthOffset_ = 0;
    Run run_;

    // Battles run on the main thread only.
    static inline std::uint64_t depthKeyChanges_ = 0;
};
