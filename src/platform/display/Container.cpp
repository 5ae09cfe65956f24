#include "platform/display/Container.h"

#include <stdexcept>

namespace platform {

Container::~Container()
{
    for (DisplayObject* child : children_)
        child->parent_ = nullptr;
}

void Container::addChild(DisplayObject& child)
{
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &child)
            throw std::logic_error("a display object cannot lie inside itself");
    }
    child.removeFromParent();
    children_.push_back(&child);
    child.parent_ = this;
}

void Container::removeChild(DisplayObject& child)
{
    if (child.parent_ != this)
        return;
    std::erase(children_, &child);
    child.parent_ = nullptr;
}

bool Container::contains(const DisplayObject& object) const
{
    return &object == this || (object.parent_ && contains(*object.parent_));
}

void Container::measure(Extent& extent, const Matrix& matrix) const
{
    for (const DisplayObject* child : children_)
        child->measure(extent, matrix * child->transform());
}

void Container::paint(Renderer& renderer, const DrawState& state)
{
    for (DisplayObject* child : children_)
        child->draw(renderer, state);
}

DisplayObject* Container::pick(Point local)
{
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(local))
            return hit;
    }
    return nullptr;
}

} // namespace platform
