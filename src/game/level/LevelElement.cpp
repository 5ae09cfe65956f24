/*
 * Carries one battlefield element through its life: it starts, moves on every tick while `core` is
 * active, stands still in a pause and asks for its release once it is off the screen. The tick
 * changes the position fields, and `updatePosition` then passes them on to the depth order, the
 * scene, the enemy ranges and the health bar. `run_` holds what belongs to a single life, and
 * `_create` clears it. Pausing and resuming wrap the state hooks in a snapshot, taken by
 * `standing` and put back by `stand`.
 */
#include "game/level/LevelElement.h"

#include "core/Scene.h"
#include "core/SoundLayers.h"
#include "game/gobs/Collectable.h"
#include "game/gobs/HealthBar.h"
#include "game/gobs/Sortable.h"
#include "game/gobs/Timeline.h"
#include "game/level/Level.h"
#include "playloom/core/plReplay.h"

#include <algorithm>

PL_DEFINE_CLASS(LevelElement);

namespace {
constexpr plName coreGroup = "core_group";
constexpr double leftExitX = -500;
/// The volume of an enemy at the left edge of the screen; at the fortress it is 1.
constexpr double farVolume = 0.3;
} // namespace

Collectable& LevelElement::collectable()
{
    return gob<Collectable>("collectable");
}

HealthBar& LevelElement::healthBar()
{
    return gob<HealthBar>("healthBar");
}

Sortable& LevelElement::sortable()
{
    return gob<Sortable>("sortable");
}

Timeline& LevelElement::timeline()
{
    return gob<Timeline>("timeline");
}

void LevelElement::moveTo(Point point)
{
    x = point.x;
    y_ = point.y;
    noteDepthKey();
}

void LevelElement::setDepthOffset(double offset)
{
    depthOffset_ = offset;
    noteDepthKey();
}

void LevelElement::setOffset(Point offset)
{
    offsetX = offset.x;
    offsetY = offset.y;
}

void LevelElement::setupX(double spawnX)
{
    // `spawnOffset` is read here once, so it has to be set before: a spawn at 1000 with an offset
    // of 50 gives 1050, and a later change moves nothing.
    x = spawnX + spawnOffset;
    updatePosition();
}

void LevelElement::setupContainer(const Trigger& trigger)
{
    if (!trigger.triggers.empty())
        timeline().setup(trigger.triggers);
}

void LevelElement::start()
{
    // Marked before the hooks run, so that a second call, even one from inside `onStart`, does
    // nothing.
    if (std::exchange(run_.started, true))
        return;
    if (auto* picture = scene().get<lmGpuImageNode>("actor"); picture && picture->hasImage())
        picture->smooth();
    $activate("core");
    onStart();
    onStarted();
    // The hooks may have made the actor or moved the element, so it is placed after them.
    updatePosition();
}

void LevelElement::updatePosition()
{
    // The tick writes `y_` directly, so this is where the depth order learns of its motion.
    noteDepthKey();
    if (plReplay::running())
        return;
    fastWhisper(msg::onPreUpdatePosition);
    // The lane shifts the drawing only, not the height: `y_` 300, `offsetY` -20 and a lane of 10
    // draw at 290.
    if (actorNode())
        scene().setNodeOffset(x + offsetX, y_ + offsetY + depthOffset_);
    if (fastEnemy)
        fastEnemy->updateRange();
    if (fastHealthBar)
        fastHealthBar->follow();
}

void LevelElement::delayRelease()
{
    if (!alive())
        return;
    // Set before the shout, so that handlers already find `alive()` false and a repeated call
    // stops at the test above.
    run_.doomed = true;
    shout(msg::DelayKill, *this);
}

void LevelElement::stopCreature()
{
    // One request for each hold, however often this is called; `_onKill` clears the flag and sends
    // the one matching derequest.
    if (std::exchange(run_.holdsCreature, true))
        return;
    shout(msg::StopRequest);
    onStopCreature();
}

plSound* LevelElement::playSound(plName name, bool loop)
{
    // A ratio of 0 gives volume 1, 0.5 gives 0.65, and 1 or more gives 0.3.
    const double nearness = 1 - std::clamp(enemy().rangeRatio, 0.0, 1.0);
    return Level::playSound(name, loop, soundLayer::enemies, farVolume + (1 - farVolume) * nearness);
}

plSound* LevelElement::chanceSound(double chance, std::span<const plName> names)
{
    // An empty list is caught first, so it uses up no random number and `pick` is not asked to
    // choose from nothing.
    if (names.empty() || rand(1) > chance)
        return nullptr;
    return playSound(pick(names));
}

plSound* LevelElement::chanceSound(double chance, std::initializer_list<plName> names)
{
    return chanceSound(chance, std::span(names));
}

void LevelElement::onSorted()
{
    if (lmSceneNode* node = actorNode())
        node->bringToFront();
}

lmGpuAnimatedSpriteNode& LevelElement::createActor(plName layerName)
{
    // `actor()` dereferences this pointer unchecked, so a subclass must come through here before
    // it uses `actor()`.
    run_.animatedActor = &scene().createGpuAnimatedSpriteNode("actor");
    return layerName.empty() ? actor() : actor().attach(layerName);
}

void LevelElement::onPreCreate()
{
    // A group of its own lets a pause leave `core` and the state in `main` separately.
    $group("core", coreGroup);
    listen();
}

void LevelElement::_onPause()
{
    if (lmSceneNode* node = actorNode())
        node->pause();
    run_.keptCore = !state().interrupt(coreGroup).empty();
    run_.keptState = interrupt(plStatesT::mainGroup);
    // The delayed calls, the sounds, the tweens, the states of the other groups and the components hold where they are.
    whisper(msg::pause);
}

void LevelElement::_onResume()
{
    if (lmSceneNode* node = actorNode())
        node->resume();
    // One that has not started yet does not start moving.
    if (std::exchange(run_.keptCore, false))
        state().reenter("core");
    // The exchange empties the note, so a second resume without a pause between enters nothing.
    if (const plName kept = std::exchange(run_.keptState, {}); !kept.empty())
        reenter(kept);
    whisper(msg::resume);
}

plName LevelElement::interrupt(plName group)
{
    // Taken before `onExit` runs: if that hook sets `velX` from -40 to 0, `stand` makes it -40
    // again.
    const Standing before = standing();
    const plName left = state().interrupt(group);
    stand(before);
    return left;
}

void LevelElement::reenter(plName stateName)
{
    const Standing before = standing();
    if (state().reenter(stateName))
        stand(before);
}

LevelElement::Standing LevelElement::standing() const
{
    // `*this` is copied as its `Placement` part alone, so the height and the lane, which lie
    // outside it, are added by name.
    Standing standing{.placement = *this, .y = y_, .depthOffset = depthOffset_};
    // Read through the cached pointer, since `enemy()` would make the component on an element that
    // has none.
    if (fastEnemy)
        standing.enemy = *fastEnemy;
    if (fastCollider)
        standing.shape = *fastCollider;
    if (const lmGpuAnimatedSpriteNode* node = run_.animatedActor) {
        standing.scaleX = node->scaleX();
        standing.scaleY = node->scaleY();
        standing.pivotX = node->pivotX();
        standing.pivotY = node->pivotY();
    }
    return standing;
}

void LevelElement::stand(const Standing& standing)
{
    static_cast<Placement&>(*this) = standing.placement;
    y_ = standing.y;
    depthOffset_ = standing.depthOffset;
    noteDepthKey();
    // Figures go back only where the component existed at the snapshot and still does.
    if (fastEnemy && standing.enemy)
        static_cast<EnemyStats&>(*fastEnemy) = *standing.enemy;
    if (fastCollider && standing.shape)
        static_cast<ColliderShape&>(*fastCollider) = *standing.shape;
    if (lmGpuAnimatedSpriteNode* node = run_.animatedActor)
        node->setScaleX(standing.scaleX).setScaleY(standing.scaleY).setPivot(standing.pivotX, standing.pivotY);
}

void LevelElement::_create()
{
    // Cleared before the base creates, so that what is set during creation is not wiped.
    static_cast<Placement&>(*this) = {};
    y_ = depthOffset_ = 0;
    run_ = {};
    Super::_create();
}

void LevelElement::screenRangeOut()
{
    // The whole sprite must be past the edge: with `offsetX` -50 and a width of 120, x has to
    // exceed the scene's width by more than 170.
    const lmSceneNode* node = actorNode();
    // A sprite's width is only worked out once the element is near enough to the edge for it to matter.
    const bool leftOnTheRight =
        node ? x + offsetX > Scene::SCENE_WIDTH && x - (node->width() - offsetX) > Scene::SCENE_WIDTH
             : x > Scene::SCENE_WIDTH;
    if (!leftOnTheRight && x >= leftExitX)
        return;
    whisper(leftOnTheRight ? msg::onOffScreenRight : msg::onOffScreenLeft);
    shout(msg::DelayKill, *this);
}

void LevelElement::$core_onUpdate()
{
    const double seconds = plTime::deltaTS();
    // With `velX` 30 and a level speed of -50, a tick of 0.1 seconds moves the element by 3 - 5 =
    // -2, or by 3 if it is stationary.
    x += velX * seconds + (stationary ? 0 : levelSpeed() * seconds);
    y_ += velY * seconds;
    updatePosition();
    // Asked after the placement, whose events may have doomed the element.
    if (alive())
        screenRangeOut();
}

void LevelElement::_onKill()
{
    if (std::exchange(run_.holdsCreature, false))
        shout(msg::StopDerequest);
}
