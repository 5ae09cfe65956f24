/*
 * Sets up effects, remains and scenery. onCreate makes the sprite node, and setup then gives it
 * its frames and offset, so setup relies on onCreate having run. A visual effect goes on the fx
 * layer and releases itself when its animation ends, while a death effect joins the depth sort.
 */
#include "game/level/Effects.h"

#include "core/Scene.h"
#include "game/gobs/Sortable.h"

PL_DEFINE_CLASS(VisualEffect);
PL_DEFINE_CLASS(DeathEffect);
PL_DEFINE_CLASS(CustomDeathEffect);
PL_DEFINE_CLASS(Doodad);

namespace {
constexpr double doodadY = Scene::groundY - 80;
constexpr Point doodadOffset{-37, -199};
} // namespace

VisualEffect& VisualEffect::setup(const EffectOrder& order)
{
    actor().addAnimationUsingTexturesFromLibraryAtlas(order.atlas, "effect").fps = order.fps;
    actor().play("effect", false).center().setScaleX(order.scale.x).setScaleY(order.scale.y);
    moveTo(order.at);
    setOffset(order.offset);
    updatePosition();
    stationary = order.stationary;
    return *this;
}

void VisualEffect::onCreate()
{
    createActor(layer::fx);
}

DeathEffect& DeathEffect::setup(const LevelElement& dying, const DeathEffectOrder& order)
{
    // An order that names no layer falls back to gpuLevel.
    actor().attach(order.layer.empty() ? layer::gpuLevel : order.layer);
    actor().addAnimationUsingTexturesFromLibraryAtlas(order.atlas, order.animation.text(), order.animation).fps =
        order.fps;
    actor().play(order.animation, false);
    moveTo(order.at);
    setOffset(order.offset);
    // Takes over the depth offset of the dying element, so that the remains sort by the same
    // offset.
    setDepthOffset(dying.depthOffset());
    updatePosition();
    return *this;
}

void DeathEffect::onCreate()
{
    createActor();
    sortable().setup();
}

Doodad& Doodad::setup(std::string_view frameName)
{
    setOffset(doodadOffset);
    scene().get<lmGpuSpriteNode>("actor")->usingTextureFromLibraryAtlas(atlas, frameName).smooth();
    updatePosition();
    return *this;
}

void Doodad::onCreate()
{
    // Keeps the current x and sets only y.
    moveTo({x, doodadY});
    scene().createGpuSpriteNode("actor").attach(layer::doodads);
}
