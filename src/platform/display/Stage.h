#pragma once

#include "platform/display/Container.h"

#include <string_view>

namespace platform {

class InputField;
class SelectableField;

/// The root of the classic display list, drawn over the GPU list. One unit is one pixel of the window, counted from its
/// top left. Input that hits nothing else goes to the stage itself.
class Stage final : public Container {
public:
    Stage(int width, int height);

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }

    /// "portrait" or "landscape".
    std::string_view orientation() const { return stageWidth_ < stageHeight_ ? "portrait" : "landscape"; }

    /// Where the mouse or the primary finger was last.
    double mouseX() const { return pointer_.x; }
    double mouseY() const { return pointer_.y; }

    /// The field that gets typed text, if it is still there and visible.
    InputField* focus() const;
    void setFocus(InputField* field);

    /// What is selected in the field that the mouse was last pressed in.
    std::string selectedText() const;
    void setSelectionOwner(SelectableField* field);

    /// The mouse button or the primary finger is up again, also when a listener has stopped that event. A new press
    /// says it too, for a lift that never arrived.
    Signal<> pointerReleased;
    Signal<> resized;
    Signal<std::string_view, std::string_view> orientationChanged; ///< From, to.
    Signal<int> keyDown;                                           ///< A code of `platform::key`.

private:
    friend class Host;
    friend class Input;
    void resize(int width, int height);

    int stageWidth_;
    int stageHeight_;
    Point pointer_;
    Watch<InputField> focus_;
    Watch<SelectableField> selectionOwner_;
};

} // namespace platform
