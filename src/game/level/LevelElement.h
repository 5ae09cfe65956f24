#pragma once

#include "game/Messages.h"
#include "game/Tags.h"
#include "game/gobs/Collider.h"
#include "game/gobs/Enemy.h"
#include "game/gobs/Entity.h"
#include "game/gobs/Projectile.h"
#include "lumaform/plSceneT.h"

#include <initializer_list>
#include <span>

class Collectable;
class HealthBar;
class Sortable;
class Timeline;
class plSound;

/// Lengths are design units with y growing downward, and speeds are design units per second.
struct Placement {
    double x = 0;
    double y = 0;
    double velX = 0;
    double velY = 0;
    /// A lane in front of the ground line: it is added to the y of the sprites and the collider, and orders drawing.
    double depthOffset = 0;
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
/// The pause rule: a pause holds the element exactly where it is and the resume lets it go on, as though no time had
/// passed. Its states stay current but get no ticks, and no `onExit` or `onEnter` runs for the pause; its actor,
/// delayed calls, sounds and components stop and go on with it. So a state's entry runs once for each time the state is
/// entered, and no state needs to ask whether it is coming back from a pause. A class with more to hold (sprites other
/// than the actor) does it in `onPause` and `onResume`, which run after the base's.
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

    Point position() const { return {x, y}; }
    void moveTo(Point point);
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

protected:
    /// Makes the node "actor" as an animated sprite. It is attached to nothing when no layer is given.
    lmGpuAnimatedSpriteNode& createActor(plName layerName = {});
    /// The node that `createActor` made.
    lmGpuAnimatedSpriteNode& actor() const { return *run_.animatedActor; }

    virtual void onStart() {}
    virtual void onStarted() {}
    virtual void onStopCreature() {}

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
        lmGpuAnimatedSpriteNode* animatedActor = nullptr;
    };

    lmSceneNode* actorNode() const { return run_.animatedActor ? run_.animatedActor : scene().get("actor"); }
    void screenRangeOut();

    PL_METHOD(void, $core_onUpdate)();
    PL_METHOD(void, _onKill)();
    PL_METHOD(void, onPausePlay)() { pause(); }
    PL_METHOD(void, onResumePlay)() { resume(); }

    /// The components that take part in every placement enter and clear these themselves.
    Collider* fastCollider = nullptr;
    Enemy* fastEnemy = nullptr;
    HealthBar* fastHealthBar = nullptr;
    Run run_;
};
