#pragma once

#include "platform/Host.h"
#include "platform/display/Renderer.h"
#include "platform/sdl/Handles.h"

namespace platform {

/// The game's window: what is drawn in it, and the devices' events turned into the host's.
class Window {
public:
    Window(const std::string& title, int width, int height);

    /// In pixels, which a dense screen has more of than the points that it counts the window in.
    SDL_Point pixelSize() const;
    DeviceFacts deviceFacts() const;

    Renderer& renderer() { return renderer_; }
    void present() { SDL_RenderPresent(sdl_.get()); }
    void setIcon(Pixels pixels);
    void showHandCursor(bool hand);

    void forward(const SDL_Event& event, Host& host);

private:
    void forwardWindowEvent(const SDL_WindowEvent& event, Host& host);
    void forwardMouse(const SDL_Event& event, Input& input);
    void forwardTouch(const SDL_TouchFingerEvent& event, Input& input);
    Point toPixels(int x, int y) const;

    Subsystem video_{SDL_INIT_VIDEO};
    Sdl<SDL_Window> window_;
    Sdl<SDL_Renderer> sdl_;
    Renderer renderer_;
    Sdl<SDL_Cursor> handCursor_;
    bool touchScreen_;
};

} // namespace platform
