/*
 * Copies a body description onto a live element and offers small helpers for pictures, remains and
 * damage. Speed and depth are drawn afresh at each `fit`, so two elements of one kind can differ,
 * while the rest is taken as it stands.
 */
#include "game/enemies/Body.h"

#include "game/gobs/HealthBar.h"

void Body::fit(LevelElement& element) const
{
    if (healthBarScale != noHealthBar) {
        element.healthBar().healthBarXScale = healthBarScale;
        element.healthBar().setup();
    }
    reshape(element, shape);
    element.speed = speed.draw();
    element.setDepthOffset(depth.draw());
    element.setOffset(offset);
    element.spawnOffset = spawnOffset;
    for (const plName tag : tags)
        if (!tag.empty())
            element.tag().add(tag);
}

void reshape(LevelElement& element, const ColliderShape& shape)
{
    // Assigns just the shape part of the collider and leaves the rest of it as it was.
    static_cast<ColliderShape&>(element.collider()) = shape;
}

void addAnimations(lmGpuAnimatedSpriteNode& node, std::string_view atlas, double fps,
                   std::initializer_list<plName> names)
{
    for (const plName name : names)
        node.addAnimationUsingTexturesFromLibraryAtlas(atlas, name.text(), name).fps = fps;
}

void leaveRemains(LevelElement& dying, std::string_view atlas, plName animation, double fps, plName layerName)
{
    plObject::shout(msg::SpawnDeathEffect, dying,
                    {atlas, animation, dying.position(), fps, {dying.offsetX, dying.offsetY}, layerName});
}

bool isBattered(LevelElement& element)
{
    // Exactly half counts as battered: 50 of 100 does, 51 does not.
    return element.entity().health() <= element.entity().maxHealth / 2;
}
