/*
 * Assembles a wagon from separate sprites and keeps pointers to them, so that their drawing order
 * can be restored after a sort.
 */
#include "game/enemies/Wagon.h"

PL_DEFINE_CLASS(Wagon);

namespace {
constexpr double wreckFps = 12;
}

void Wagon::onSorted()
{
    Super::onSorted();
    // Going through the parts in the order they were added leaves the last one on top.
    for (lmSceneNode* part : parts_)
        part->bringToFront();
}

void Wagon::addPart(plName node, std::string_view atlas, plName animation, double fps, Point at)
{
    auto& part = scene().createGpuAnimatedSpriteNode(node).attach(layer::gpuLevel);
    addAnimations(part, atlas, fps, {animation});
    parts_.push_back(&part.smooth().play(animation).at(at.x, at.y));
}

void Wagon::breakDown(const Pusher& pusher, double pusherDrop)
{
    playSound("wagon_death");
    fall("destroyed", wreckFps);
    // A positive drop moves the fall down: an offset y of -100 with a drop of 20 gives -80.
    const Point offset{pusher.fallOffset.x, pusher.fallOffset.y + pusherDrop};
    shout(msg::SpawnDeathEffect, *this, {pusher.atlas, "fallForward", position(), pusher.fallFps, offset});
}
