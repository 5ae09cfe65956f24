#pragma once

#include "platform/display/Renderer.h"
#include "platform/sdl/Handles.h"

#include <optional>

namespace platform {

/// Something to draw on where there is no screen: through OpenGL where that is to be had, else in software.
class OffscreenDisplay {
public:
    explicit OffscreenDisplay(bool softwareOnly);

    /// Gives the picture this size and answers the renderer that draws it.
    Renderer& prepare(int width, int height);
    Pixels read();

    SDL_Renderer& sdlRenderer() { return *sdl_; }

private:
    void openAccelerated();

    std::optional<Subsystem> video_;
    Sdl<SDL_Window> window_;
    Sdl<SDL_Surface> surface_;
    Sdl<SDL_Renderer> sdl_;
    Sdl<SDL_Texture> target_;
    std::optional<Renderer> renderer_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace platform
