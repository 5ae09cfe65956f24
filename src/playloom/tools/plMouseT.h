#pragma once

#include "playloom/plElement.h"
#include "playloom/tools/helpers/plInputBinding.h"

class plClickable;

namespace msg {
PL_CALLBACK(onClick, void(plClickable& binding, const plInputEvent& event));
PL_CALLBACK(onMouseDown, void(plClickable& binding, const plInputEvent& event));
PL_CALLBACK(onMouseUp, void(plClickable& binding, const plInputEvent& event));
PL_CALLBACK(onMouseMove, void(plClickable& binding, const plInputEvent& event));
PL_CALLBACK(onMouseOver, void(plClickable& binding, const plInputEvent& event));
PL_CALLBACK(onMouseOut, void(plClickable& binding, const plInputEvent& event));
PL_CALLBACK(onMouseWheel, void(plClickable& binding, const plInputEvent& event));
} // namespace msg

/// Where a hover tip stands from the pointer.
struct plTipSettings {
    enum class Direction { up, down, left, right };

    Direction direction = Direction::up;
    /// Where its arrow is, as a fraction of its width.
    double arrow = 0.5;
};

/// Passes what the mouse does on one display object to an element. Each switch adds a family of events.
class plClickable : public plElement, public plInputBinding {
    PL_DECLARE_CLASS(plClickable, plElement);

public:
    /// `onClick`: a press and a release on the target.
    plClickable& click();
    /// `onMouseDown` and `onMouseUp`.
    plClickable& raw();
    /// `onMouseMove`.
    plClickable& move();
    /// `onMouseOver` and `onMouseOut`; with `hand`, the hand cursor too.
    plClickable& hover(bool hand = false);
    /// `onMouseWheel`.
    plClickable& scroll();
    /// Shows a text beside the pointer while it is over the target. Only the first call's text and settings count.
    plClickable& tip(std::string text, plTipSettings settings = {});

    /// Whether the button was down at the last event of this binding.
    bool buttonDown() const { return buttonDown_; }

    std::string tipText;

private:
    using Callback = decltype(msg::onClick);

    plClickable& forward(platform::PointerEventType type, const Callback& callback);
    void updateTip(platform::PointerEventType type);
    void onPreRelease() override;

    std::optional<plTipSettings> tipSettings_;
    bool showsHand_ = false;
    bool buttonDown_ = false;
};

/// An element's mouse bindings: `mouse().add(area, "okay").click();`.
class plMouseT : public plInputTool {
    PL_DECLARE_CLASS(plMouseT, plInputTool);

public:
    /// Without a name the binding takes the target's. Throws when the target is null.
    plClickable& add(plInputTarget target, plName name = {});
    plClickable* get(plName name) const { return static_cast<plClickable*>(lookUp(name)); }
    void clearClickables() { releaseCreatedObjects(); }
};
