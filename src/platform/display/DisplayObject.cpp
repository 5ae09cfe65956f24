/*
 * Places an object in its parent and carries drawing, measuring and hit testing through that
 * placement. `transform` combines position, pivot, scale and rotation; drawing multiplies it onto
 * the parent's state, while hit testing applies its inverse to the point. Subclasses supply
 * `measure` and `paint`, and may replace `pick`.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Container.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

DisplayObject::~DisplayObject()
{
    // Empties the slot in the parent's list, which would otherwise keep a dangling pointer.
    removeFromParent();
}

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent_->removeChild(*this);
}

void DisplayObject::setWidth(double width)
{
    // Measuring needs a scale of 1 first: an unrotated object 50 wide at scale 2, set to 200,
    // measures 50 and gets scale 4. An object without width keeps scale 1, and former mirroring is
    // lost.
    scaleX = 1;
    if (const double unscaled = bounds().width; unscaled > 0)
        scaleX = width / unscaled;
}

void DisplayObject::setHeight(double height)
{
    scaleY = 1;
    if (const double unscaled = bounds().height; unscaled > 0)
        scaleY = height / unscaled;
}

Rect DisplayObject::bounds() const
{
    // Measured around the origin and moved afterwards, so that the size does not depend on the position by rounding.
    Matrix matrix = transform();
    const Point shift{std::exchange(matrix.tx, 0), std::exchange(matrix.ty, 0)};
    Extent extent;
    measure(extent, matrix);
    const Rect rect = extent.rect().value_or(Rect{});
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

Rect DisplayObject::localBounds() const
{
    Extent extent;
    measure(extent, {});
    return extent.rect().value_or(Rect{});
}

Matrix DisplayObject::transform() const
{
    Matrix m{.a = scaleX, .d = scaleY};
    if (rotation != 0) {
        const double cos = std::cos(rotation);
        const double sin = std::sin(rotation);
        m = {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY};
    }
    // Chosen so that the pivot lands on (x, y). With x 100, `scaleX` 2, `pivotX` 10 and no
    // rotation, tx is 80, and the local point 10 maps to 2 * 10 + 80 = 100.
    m.tx = x - m.a * pivotX - m.c * pivotY;
    m.ty = y - m.b * pivotX - m.d * pivotY;
    return m;
}

Matrix DisplayObject::globalTransform() const
{
    return parent_ ? parent_->globalTransform() * transform() : transform();
}

Point DisplayObject::localToGlobal(Point local) const
{
    return globalTransform() * local;
}

Point DisplayObject::globalToLocal(Point global) const
{
    // A transform without an inverse, such as one with a zero scale, leaves the point as it is.
    return globalTransform().inverse().value_or(Matrix{}) * global;
}

DisplayObject* DisplayObject::hitTest(Point inParent)
{
    if (!visible || !inputEnabled)
        return nullptr;
    const auto toLocal = transform().inverse();
    // An object scaled to nothing has no inverse and cannot be hit.
    return toLocal ? pick(*toLocal * inParent) : nullptr;
}

DisplayObject* DisplayObject::pick(Point local)
{
    return localBounds().contains(local) ? this : nullptr;
}

Subscription DisplayObject::listen(PointerEventType type, std::function<void(const PointerEvent&)> listener)
{
    return pointerEvents_.connect([type, listener = std::move(listener)](const PointerEvent& event) {
        if (event.type == type && !event.stopped)
            listener(event);
    });
}

void DisplayObject::draw(Renderer& renderer, const DrawState& parentState)
{
    // Written as a negation so that a NaN alpha is not drawn either.
    if (!visible || !(alpha > 0))
        return;
    paint(renderer, {.matrix = parentState.matrix * transform(),
                     .alpha = parentState.alpha * std::min(alpha, 1.0),
                     .blend = blendMode == BlendMode::inherit ? parentState.blend : blendMode});
}

std::weak_ptr<void> DisplayObject::lifetime()
{
    // Made on first demand and owned by this object alone, so the weak pointers handed out expire
    // with it.
    if (!lifetime_)
        lifetime_ = std::make_shared<char>();
    return lifetime_;
}

} // namespace platform
