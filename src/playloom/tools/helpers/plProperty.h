#pragma once

#include "platform/display/DisplayObject.h"
#include "playloom/plObject.h"

#include <functional>
#include <optional>

/// A weak reference to what a tween works on: a managed object or a display object.
class plTweenTarget {
public:
    plTweenTarget() = default;
    plTweenTarget(plObject& object) : object_(object) {}
    plTweenTarget(platform::DisplayObject& object) : displayObject_(&object) {}

    bool exists() const { return object_ || displayObject_; }

    /// Null when the target is gone or is no `T`.
    template <class T>
    T* as() const
    {
        if constexpr (std::derived_from<T, plObject>)
            return object_ ? object_->as<T>() : nullptr;
        else if constexpr (std::derived_from<T, platform::DisplayObject>)
            return dynamic_cast<T*>(displayObject_.get());
        else // A plain struct of fields that a managed class inherits.
            return dynamic_cast<T*>(object_.get());
    }

private:
    plHandle<plObject> object_;
    platform::Watch<platform::DisplayObject> displayObject_;
};

/// A number of some class that a tween can read and write, with the name under which its end is reported:
///
///     plProperty::of<&Glider::velX>("velX")                        // a field
///     plProperty::of<&Counter::loot, &Counter::setLoot>("loot")    // a getter or a field, and a setter
struct plProperty {
    plName name;
    /// Nothing when the target is gone or has no such property.
    std::optional<double> (*read)(const plTweenTarget&) = [](const plTweenTarget&) { return std::optional<double>(); };
    void (*write)(const plTweenTarget&, double) = [](const plTweenTarget&, double) {};

    template <auto getter, auto setter = getter>
    static constexpr plProperty of(plName name)
    {
        return {name, readThrough<getter>, writeThrough<setter>};
    }

private:
    template <class Member, class Owner>
    static Owner* ownerIn(const plTweenTarget& target, Member Owner::*)
    {
        return target.as<Owner>();
    }

    template <auto getter>
    static std::optional<double> readThrough(const plTweenTarget& target)
    {
        auto* owner = ownerIn(target, getter);
        return owner ? std::optional<double>(std::invoke(getter, *owner)) : std::nullopt;
    }

    template <auto setter>
    static void writeThrough(const plTweenTarget& target, double value)
    {
        auto* owner = ownerIn(target, setter);
        if (!owner)
            return;
        if constexpr (std::is_member_function_pointer_v<decltype(setter)>)
            (owner->*setter)(value);
        else
            owner->*setter = value;
    }
};

/// The properties that a tweenable has shorthands for.
struct plStandardProperties {
    plProperty x, y, z, alpha, rotation, scaleX, scaleY;

    /// Finds each in `T`, as a getter with its setter or as a field.
    template <class T>
    static const plStandardProperties& of()
    {
#define PL_FIND_PROPERTY(name, setter)                                                                                 \
    [] {                                                                                                               \
        if constexpr (requires(T & target) { target.setter(0.0); })                                                    \
            return plProperty::of<&T::name, &T::setter>(#name);                                                        \
        else if constexpr (requires(T & target) { target.name = 0.0; })                                                \
            return plProperty::of<&T::name>(#name);                                                                    \
        else                                                                                                           \
            return plProperty{#name};                                                                                  \
    }()
        static const plStandardProperties found{PL_FIND_PROPERTY(x, setX),
                                                PL_FIND_PROPERTY(y, setY),
                                                PL_FIND_PROPERTY(z, setZ),
                                                PL_FIND_PROPERTY(alpha, setAlpha),
                                                PL_FIND_PROPERTY(rotation, setRotation),
                                                PL_FIND_PROPERTY(scaleX, setScaleX),
                                                PL_FIND_PROPERTY(scaleY, setScaleY)};
#undef PL_FIND_PROPERTY
        return found;
    }
};
