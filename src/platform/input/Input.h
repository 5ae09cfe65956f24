#pragma once

#include "platform/display/DisplayObject.h"

#include <map>
#include <string_view>

namespace platform {

class EventLoop;
class Stage;

/// Turns what the player does, in stage pixels, into events on the classic display list. Each call is one turn of the
/// event loop. A window feeds it from the devices; tests and tools call it themselves.
class Input {
public:
    Input(EventLoop& loop, Stage& stage) : loop_(loop), stage_(stage) {}

    void mouseMove(Point position);
    void mouseDown(Point position);
    void mouseUp(Point position);
    void mouseWheel(int lines);
    void mouseLeave();

    void touchBegin(int finger, Point position);
    void touchMove(int finger, Point position);
    void touchEnd(int finger, Point position);

    void keyDown(int code);
    void typeText(std::string_view utf8);

    /// Whether the mouse is over something in button mode.
    bool wantsHandCursor() const;

private:
    /// An object and its ancestors, innermost first.
    using Path = std::vector<Watch<DisplayObject>>;

    struct Pointer {
        PointerEvent state;
        Path under;
        Watch<DisplayObject> pressed;
    };

    void moveTo(Pointer& pointer, Point position);
    void setUnder(Pointer& pointer, const Path& path);
    void press(Pointer& pointer, Point position, PointerEventType type);
    void lift(Pointer& pointer, Point position, PointerEventType type, PointerEventType tapType);
    static void bubble(const Pointer& pointer, PointerEventType type, int wheelDelta = 0);

    EventLoop& loop_;
    Stage& stage_;
    Pointer mouse_;
    std::map<int, Pointer> fingers_;
};

} // namespace platform
