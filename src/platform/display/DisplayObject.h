#pragma once

#include "platform/Geometry.h"
#include "platform/Signal.h"
#include "platform/input/Events.h"

#include <cstdint>
#include <string>

namespace platform {

class Container;
class Renderer;

/// 0xRRGGBB.
using Color = std::uint32_t;

enum class BlendMode {
    inherit, ///< The parent's; normal at the top.
    normal,
    none,
    add,
    screen,
    difference,
};

/// How an object is drawn, with everything that its ancestors contribute.
struct DrawState {
    Matrix matrix;
    double alpha = 1;
    BlendMode blend = BlendMode::normal;
};

/// Anything on either display list. Its own coordinates are shifted by the pivot, scaled, turned, and moved to
/// (x, y) in its parent. A parent does not own it: either may be destroyed first, also in the middle of an event.
class DisplayObject {
public:
    DisplayObject() = default;
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1; ///< Negative mirrors.
    double scaleY = 1;
    double pivotX = 0;
    double pivotY = 0;
    double rotation = 0; ///< Radians, clockwise.
    double alpha = 1;    ///< At 0 it is not drawn but still takes input.
    BlendMode blendMode = BlendMode::inherit;
    bool visible = true;
    bool inputEnabled = true; ///< Off, input falls through it and its children to whatever lies below.
    bool buttonMode = false;  ///< Shows the hand cursor.

    Container* parent() const { return parent_; }
    void removeFromParent();

    /// From now on each time it goes on top of a container counts in `Container::trackedMoves`, so that whoever
    /// stacked it can tell later that nothing has moved it since.
    void track() { tracked_ = true; }

    /// The unsigned size that it covers in its parent, scale and rotation included. Setting it sets the scale.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    /// What it covers in its parent's coordinates.
    Rect bounds() const;

    /// What it covers in its own coordinates, before pivot, scale and rotation.
    Rect localBounds() const;

    /// From its own coordinates to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The topmost object that takes input at a point given in the parent's coordinates.
    DisplayObject* hitTest(Point inParent);

    /// Listens to one kind of pointer event on this object or, by bubbling, on anything inside it.
    Subscription listen(PointerEventType type, std::function<void(const PointerEvent&)> listener);

    /// Hands an event to this object's own listeners.
    void notify(const PointerEvent& event) const { pointerEvents_.emit(event); }

    void draw(Renderer& renderer, const DrawState& parentState);

protected:
    /// Adds what it covers, mapped from its own coordinates by `matrix`.
    virtual void measure(Extent& extent, const Matrix& matrix) const = 0;
    virtual void paint(Renderer& renderer, const DrawState& state) = 0;
    virtual DisplayObject* pick(Point local);

private:
    friend class Container;
    template <class T>
    friend class Watch;

    std::weak_ptr<void> lifetime();
    Matrix globalTransform() const;

    Container* parent_ = nullptr;
    std::size_t slot_ = 0;      ///< Its place in the parent's list.
    std::uint64_t stacked_ = 0; ///< The count of `Container::stackings` when it last went on top of its parent.
    bool tracked_ = false;
    Signal<const PointerEvent&> pointerEvents_;
    std::shared_ptr<void> lifetime_;
};

/// A pointer to a display object that reads as null once the object is destroyed.
template <class T>
class Watch {
public:
    Watch(T* object = nullptr) : object_(object), lifetime_(object ? object->lifetime() : std::weak_ptr<void>()) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Watch& other) const { return get() == other.get(); }

private:
    T* object_;
    std::weak_ptr<void> lifetime_;
};

} // namespace platform
