#pragma once

#include "game/gobs/LevelComponent.h"

#include <algorithm>

/// A collider where it stands on the field at one instant.
struct PlacedShape {
    /// A box's edges, or those of the square around a circle.
    double left, right, top, bottom;
    bool isCircle;
    Point centre;
    double radius;

    /// Shapes that only touch do not overlap. A circle meets a box as the square around it.
    bool overlaps(const PlacedShape& other) const
    {
        if (isCircle && other.isCircle) {
            const double dx = centre.x - other.centre.x;
            const double dy = centre.y - other.centre.y;
            const double reach = radius + other.radius;
            return dx * dx + dy * dy < reach * reach;
        }
        return std::max(left, other.left) < std::min(right, other.right) &&
               std::max(top, other.top) < std::min(bottom, other.bottom);
    }
};

/// Relative to the element's position.
struct ColliderShape {
    enum Type { CIRCLE, RECT };

    Type colliderType = CIRCLE;
    /// For a box, half its width.
    double radius = 0;
    double circleX = 0;
    double circleY = 0;
    Rect rect;
};

/// Gives its element a shape, and is the channel through which the element and its components hear of a collision.
class Collider : public LevelComponent, public ColliderShape {
    PL_DECLARE_CLASS(Collider, LevelComponent);

public:
    void circle(double newRadius);
    void boundingBox(const Rect& box = {});

    PlacedShape placed() const;
    bool testCollision(LevelElement& other) const;

    /// For a hit, the target's collider must collide first: once the projectile has recorded it, it deals no damage.
    void collide(LevelElement& other) { tell(msg::onCollide, other); }
    void defensiveCollide(LevelElement& shield) { tell(msg::onDefensiveCollide, shield); }

private:
    void onCreate() override;
    void onRecycle() override;
};
