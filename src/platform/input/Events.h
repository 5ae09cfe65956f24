#pragma once

namespace platform {

/// The over and out events reach only the object that was entered or left; the others bubble up to the stage.
enum class PointerEventType {
    mouseDown,
    mouseUp,
    mouseMove,
    mouseOver,
    mouseOut,
    mouseWheel,
    click,
    touchBegin,
    touchEnd,
    touchMove,
    touchOver,
    touchOut,
    touchTap,
};

/// Something that the mouse or a finger did.
struct PointerEvent {
    PointerEventType type = PointerEventType::click;
    double stageX = 0;
    double stageY = 0;
    bool primary = true; ///< The mouse, or a finger that came down while no other was.
    bool buttonDown = false;
    int wheelDelta = 0; ///< Lines, positive for a turn away from the player.
    int touchId = 0;
    mutable bool stopped = false;

    /// Keeps the event from every further listener.
    void stopPropagation() const { stopped = true; }
};

/// Key codes. A letter or digit key has the code of its upper-case character.
namespace key {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int pageUp = 33;
inline constexpr int pageDown = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int del = 46;
inline constexpr int backQuote = 192;
} // namespace key

} // namespace platform
