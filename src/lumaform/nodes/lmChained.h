#pragma once

#include "lumaform/nodes/lmSceneNode.h"

/// Stands between a kind of node and its base, and makes the base's setters return the kind, so that a chain of calls
/// ends with what it began with.
template <class Kind, class Base>
class lmChained : public Base {
public:
    Kind& setX(double x) { return kind(Base::setX(x)); }
    Kind& setY(double y) { return kind(Base::setY(y)); }
    Kind& at(double x, double y) { return kind(Base::at(x, y)); }
    Kind& setScaleX(double scale) { return kind(Base::setScaleX(scale)); }
    Kind& setScaleY(double scale) { return kind(Base::setScaleY(scale)); }
    Kind& setScale(double scale) { return kind(Base::setScale(scale)); }
    Kind& setWidth(double width) { return kind(Base::setWidth(width)); }
    Kind& setHeight(double height) { return kind(Base::setHeight(height)); }
    Kind& setRotation(double radians) { return kind(Base::setRotation(radians)); }
    Kind& setAlpha(double alpha) { return kind(Base::setAlpha(alpha)); }
    Kind& setVisible(bool visible) { return kind(Base::setVisible(visible)); }
    Kind& center() { return kind(Base::center()); }
    Kind& attach(plName layerName) { return kind(Base::attach(layerName)); }
    Kind& attach(lmSceneNode& parentNode) { return kind(Base::attach(parentNode)); }
    Kind& attach(platform::Container& container) { return kind(Base::attach(container)); }
    Kind& bringToFront() { return kind(Base::bringToFront()); }
    Kind& detach() { return kind(Base::detach()); }

    /// Only GPU nodes have a pivot.
    Kind& setPivotX(double x) { return kind(Base::setPivotX(x)); }
    Kind& setPivotY(double y) { return kind(Base::setPivotY(y)); }
    Kind& setPivot(double x, double y) { return setPivotX(x).setPivotY(y); }

private:
    static Kind& kind(lmSceneNode& node) { return static_cast<Kind&>(node); }
};
