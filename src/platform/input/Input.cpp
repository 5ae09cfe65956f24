/*
 * Turns mouse, finger and key input into events on the display list, inside the event loop's
 * dispatch. Each pointer keeps the path from the object under it up to the stage. A move finds
 * that path anew and tells the objects that were left or entered; the event itself then bubbles
 * along it. A press remembers the innermost object, and the lift compares it with the one now hit
 * to decide on a click or tap.
 */
#include "platform/input/Input.h"

#include "platform/EventLoop.h"
#include "platform/display/InputField.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <utility>

namespace platform {

using enum PointerEventType;

void Input::mouseMove(Point position)
{
    loop_.dispatch([&] {
        moveTo(mouse_, position);
        bubble(mouse_, PointerEventType::mouseMove);
    });
}

void Input::mouseDown(Point position)
{
    loop_.dispatch([&] { press(mouse_, position, PointerEventType::mouseDown); });
}

void Input::mouseUp(Point position)
{
    loop_.dispatch([&] { lift(mouse_, position, PointerEventType::mouseUp, click); });
}

void Input::mouseWheel(int lines)
{
    loop_.dispatch([&] {
        // Repeats the hit test at the last position, since the objects may have changed under a
        // resting mouse.
        moveTo(mouse_, {mouse_.state.stageX, mouse_.state.stageY});
        bubble(mouse_, PointerEventType::mouseWheel, lines);
    });
}

void Input::mouseLeave()
{
    loop_.dispatch([&] { setUnder(mouse_, {}); });
}

void Input::touchBegin(int finger, Point position)
{
    // A leftover entry of the same finger goes first; otherwise it would keep the new touch from
    // being primary.
    fingers_.erase(finger);
    const PointerEvent state{.primary = fingers_.empty(), .touchId = finger};
    Pointer& pointer = fingers_[finger] = {.state = state};
    loop_.dispatch([&] { press(pointer, position, PointerEventType::touchBegin); });
}

void Input::touchMove(int finger, Point position)
{
    const auto found = fingers_.find(finger);
    if (found == fingers_.end())
        return;
    loop_.dispatch([&] {
        moveTo(found->second, position);
        bubble(found->second, PointerEventType::touchMove);
    });
}

void Input::touchEnd(int finger, Point position)
{
    // Taken out before its events are sent, so a finger that comes down meanwhile can be primary.
    // The node keeps the pointer alive until the end.
    auto lifted = fingers_.extract(finger);
    if (!lifted)
        return;
    loop_.dispatch([&] {
        lift(lifted.mapped(), position, PointerEventType::touchEnd, touchTap);
        // A lifted finger is over nothing, so the out events follow the end and the tap.
        setUnder(lifted.mapped(), {});
    });
}

void Input::keyDown(int code)
{
    loop_.dispatch([&] {
        stage_.keyDown.emit(code);
        // Asked for after the signal, so a listener that moves the focus also decides which field
        // gets this key.
        if (InputField* field = stage_.focus())
            field->pressKey(code);
    });
}

void Input::typeText(std::string_view utf8)
{
    if (InputField* field = stage_.focus())
        loop_.dispatch([&] { field->type(utf8); });
}

bool Input::wantsHandCursor() const
{
    // The path includes the parents, so a child of an object in button mode counts too.
    return std::ranges::any_of(mouse_.under, [](const auto& object) { return object && object->buttonMode; });
}

void Input::moveTo(Pointer& pointer, Point position)
{
    pointer.state.stageX = position.x;
    pointer.state.stageY = position.y;
    if (pointer.state.primary)
        stage_.pointer_ = position;

    DisplayObject* const hit = stage_.hitTest(position);
    Path path;
    // A miss still puts the stage on the path, which press() and lift() need for taking its front.
    for (DisplayObject* object = hit ? hit : &stage_; object; object = object->parent())
        path.emplace_back(object);
    setUnder(pointer, path);
}

void Input::setUnder(Pointer& pointer, const Path& path)
{
    // Going from one child to its sibling tells only these two: the parent and the stage are on
    // both paths and hear nothing.
    const auto notifyThoseOnlyIn = [&](const Path& these, const Path& others, PointerEventType type) {
        for (const auto& object : these) {
            if (object && std::ranges::find(others, object) == others.end()) {
                PointerEvent event = pointer.state;
                event.type = type;
                object->notify(event);
            }
        }
    };
    const bool isMouse = &pointer == &mouse_;
    // Stored before anyone is notified, so listeners already meet the new state.
    const Path before = std::exchange(pointer.under, path);
    notifyThoseOnlyIn(before, path, isMouse ? mouseOut : touchOut);
    notifyThoseOnlyIn(path, before, isMouse ? mouseOver : touchOver);
}

void Input::press(Pointer& pointer, Point position, PointerEventType type)
{
    // Sent ahead of the press, so a listener added while the press bubbles is not told at once
    // that it is over.
    if (pointer.state.primary)
        stage_.pointerReleased.emit();
    moveTo(pointer, position);
    pointer.state.buttonDown = true;
    pointer.pressed = pointer.under.front();
    bubble(pointer, type);
}

void Input::lift(Pointer& pointer, Point position, PointerEventType type, PointerEventType tapType)
{
    moveTo(pointer, position);
    pointer.state.buttonDown = false;
    // Cleared before the listeners run, with the old value kept for the comparison.
    const auto pressed = std::exchange(pointer.pressed, {});
    bubble(pointer, type);
    // Needs the same innermost object: pressing on a button's label and lifting beside it on the
    // button makes no click.
    if (pressed && pressed == pointer.under.front())
        bubble(pointer, tapType);
    if (pointer.state.primary)
        stage_.pointerReleased.emit();
}

void Input::bubble(const Pointer& pointer, PointerEventType type, int wheelDelta)
{
    // One event serves the whole path, so a stop set by a listener stays with it on the way up.
    PointerEvent event = pointer.state;
    event.type = type;
    event.wheelDelta = wheelDelta;
    // Each object's listeners are read when the event gets there: a press may start a drag that listens on the stage.
    for (const auto& object : Path(pointer.under)) {
        if (object)
            object->notify(event);
    }
}

} // namespace platform
