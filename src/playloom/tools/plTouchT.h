#pragma once

#include "playloom/tools/helpers/plInputBinding.h"

class plTouchable;

namespace msg {
PL_CALLBACK(onTap, void(plTouchable& binding, const plInputEvent& event));
PL_CALLBACK(onTouchBegin, void(plTouchable& binding, const plInputEvent& event));
PL_CALLBACK(onTouchEnd, void(plTouchable& binding, const plInputEvent& event));
PL_CALLBACK(onTouchMove, void(plTouchable& binding, const plInputEvent& event));
PL_CALLBACK(onTouchOver, void(plTouchable& binding, const plInputEvent& event));
PL_CALLBACK(onTouchOut, void(plTouchable& binding, const plInputEvent& event));
} // namespace msg

/// Passes the touches on one display object to an element, those of every finger. Each switch adds a family of events.
class plTouchable : public plObject, public plInputBinding {
    PL_DECLARE_CLASS(plTouchable, plObject);

public:
    /// `onTap`: a touch that begins and ends on the target.
    plTouchable& tap();
    /// `onTouchBegin` and `onTouchEnd`, the latter wherever the touch began.
    plTouchable& touch();
    /// `onTouchMove`.
    plTouchable& move();
    /// `onTouchOver` and `onTouchOut`.
    plTouchable& roll();
    plTouchable& raw() { return touch().move().roll(); }

private:
    using Callback = decltype(msg::onTap);

    plTouchable& forward(platform::PointerEventType type, const Callback& callback);
    void onPreRelease() override { unbind(*creator()); }
};

/// An element's touch bindings: `touch().add(area, "okay").touch();`.
class plTouchT : public plInputTool {
    PL_DECLARE_CLASS(plTouchT, plInputTool);

public:
    /// Without a name the binding takes the target's. Throws when the target is null.
    plTouchable& add(plInputTarget target, plName name = {});
    plTouchable* get(plName name) const { return static_cast<plTouchable*>(lookUp(name)); }
    void clear() { releaseCreatedObjects(); }
};
