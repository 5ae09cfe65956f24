/*
 * Builds the picture of the drake and of the fortress it carries. The drake is an actor that gets
 * "idle" first and "walk" separately, while the fortress is a scene node of its own, which can be
 * swapped without touching the drake.
 */
#include "game/player/BurdenDrake.h"

#include "assets/AssetsEnemies.h"
#include "core/data/CastleData.h"

PL_DEFINE_CLASS(BurdenDrake);

namespace {
constexpr Point drakeOffset{-99, -270};
/// From the drake's top-left corner to the saddle, and from the fortress's to the point that rests on it.
constexpr Point saddle{290, 90};
constexpr Point castlePivot{274, 566};
constexpr double walkFps = 20;
} // namespace

void BurdenDrake::SetCastle(int castleID, std::string_view frame)
{
    // The new node takes the name "castle", by which `castle()` finds it, so the old one has to go
    // first.
    if (lmSceneNode* previous = scene().get("castle"))
        previous->release();
    const CastleData data = CastleData::find(castleID);
    auto& picture = scene().createGpuMotionPathSpriteNode("castle");
    picture.usingTextureFromLibraryAtlas(data.atlas(), frame.empty() ? data.texture() : frame)
        .usingMotion(AssetsEnemies::castleRock(), "rock");
    picture.at(saddle.x, saddle.y).setPivot(castlePivot.x, castlePivot.y).attach(layer::creature).smooth();
}

void BurdenDrake::buildDrake()
{
    stationary = true;
    moveTo(post);
    setOffset(drakeOffset);
    createActor(layer::creature).addAnimationUsingTexturesFromLibraryAtlas("BurdenDrake01", "idle");
    actor().appendAnimationUsingTexturesFromLibraryAtlas("BurdenDrake02", "idle");
    actor().play("idle");
    updatePosition();
}

// Needs the actor that `buildDrake` creates. The walk is spread over two atlases, the second
// appended to the first under the same name.
void BurdenDrake::teachToWalk()
{
    actor().addAnimationUsingTexturesFromLibraryAtlas("BurdenDrake03", "walk").fps = walkFps;
    actor().appendAnimationUsingTexturesFromLibraryAtlas("BurdenDrake04", "walk");
}
