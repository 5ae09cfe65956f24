/*
 * Draws figures into the shape made on creation, then places the node again because a centred one
 * depends on its size.
 */
#include "lumaform/nodes/lmShapeNode.h"

#include "platform/display/Shape.h"

PL_DEFINE_CLASS(lmShapeNode);

void lmShapeNode::onCreate()
{
    makeContent<platform::Shape>();
}

lmShapeNode& lmShapeNode::asRect(double width, double height, platform::Color color)
{
    if (auto* shape = dynamic_cast<platform::Shape*>(content()))
        shape->addRect({0, 0, width, height == 0 ? width : height}, {.color = color});
    refresh();
    return *this;
}

lmShapeNode& lmShapeNode::asCircle(double radius, platform::Color color)
{
    if (auto* shape = dynamic_cast<platform::Shape*>(content()))
        shape->addCircle({radius, radius}, radius, {.color = color});
    refresh();
    return *this;
}
