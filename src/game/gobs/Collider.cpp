/*
 * Turns an element's stored shape, a circle or a box relative to it, into field coordinates, and
 * tests two elements by overlapping the results. The shape is placed anew for each test, so an
 * element that moves needs no update here.
 */
#include "game/gobs/Collider.h"

#include "game/level/LevelElement.h"

PL_DEFINE_CLASS(Collider);

void Collider::circle(double newRadius)
{
    colliderType = CIRCLE;
    radius = newRadius;
}

void Collider::boundingBox(const Rect& box)
{
    colliderType = RECT;
    rect = box;
    radius = box.width / 2;
}

PlacedShape Collider::placed() const
{
    const Point origin{element().x, element().y() + element().depthOffset()};
    if (colliderType == RECT) {
        const Rect box{origin.x + rect.x, origin.y + rect.y, rect.width, rect.height};
        return {box.x, box.right(), box.y, box.bottom(), false};
    }
    const Point centre{origin.x + circleX, origin.y + circleY};
    return {centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius, true, centre, radius};
}

bool Collider::testCollision(LevelElement& other) const
{
    return placed().overlaps(other.collider().placed());
}

void Collider::onCreate()
{
    element().fastCollider = this;
}

void Collider::onRecycle()
{
    element().fastCollider = nullptr;
    // Assigning through the base resets the shape alone, back to a circle of radius 0.
    static_cast<ColliderShape&>(*this) = {};
}
