#pragma once

#include "platform/display/DisplayObject.h"
#include "playloom/plTool.h"

#include <map>
#include <unordered_map>

class lmSceneNode;

/// What the mouse or a finger did: where on the stage, whether it is the primary point, and `stopPropagation`.
using plInputEvent = platform::PointerEvent;

/// What input can be bound to: a display object, the stage included, or the content of a scene node.
struct plInputTarget {
    plInputTarget(platform::DisplayObject& target) : object(&target) {}
    plInputTarget(platform::DisplayObject* target) : object(target) {}
    plInputTarget(const lmSceneNode& node) : plInputTarget(&node) {}
    plInputTarget(const lmSceneNode* node);

    template <class Node>
    plInputTarget(plHandle<Node> node) : plInputTarget(node.get())
    {
    }

    platform::DisplayObject* object;
};

/// What a touch binding and a mouse binding have in common: a name, a target and the events hooked on it.
class plInputBinding {
public:
    plName name() const { return name_; }

    /// Null once the binding is released or the object is gone.
    platform::DisplayObject* target() const { return target_.get(); }

    /// Free for whoever made the binding: a list position, a slot number.
    int index = 0;

protected:
    /// Hooking a kind of event a second time changes nothing.
    void hook(platform::PointerEventType type, std::function<void(const plInputEvent&)> listener);
    void unbind(plObject& tool);

private:
    friend class plInputTool;

    plName name_;
    platform::Watch<platform::DisplayObject> target_;
    std::map<platform::PointerEventType, platform::Subscription> hooks_;
};

/// The base of the touch and mouse tools: it makes bindings and finds them by name.
class plInputTool : public plTool {
    PL_DECLARE_CLASS(plInputTool, plTool);

protected:
    /// Without a name the binding takes the target's. Throws when the target is null, naming the `means` of listening.
    template <class Binding>
    Binding& bind(plInputTarget target, plName name, std::string_view means)
    {
        platform::DisplayObject& object = require(target, means);
        auto& binding = create<Binding>();
        enrol(binding, Binding::Class, object, name);
        return binding;
    }

    plInputBinding* lookUp(plName name) const;

private:
    friend class plInputBinding;

    static platform::DisplayObject& require(plInputTarget target, std::string_view means);
    void enrol(plInputBinding& binding, const plClass& type, platform::DisplayObject& target, plName name);

    std::unordered_map<plName, plInputBinding*> byName_;
};
