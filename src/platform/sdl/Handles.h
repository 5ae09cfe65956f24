#pragma once

#include "platform/display/Pixels.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Texture* texture) const
    {
        if (texture)
            SDL_DestroyTexture(texture);
    }
};

/// Owns something that SDL made.
template <class T>
using Sdl = std::unique_ptr<T, SdlDeleter>;

/// Owns something that the program cannot do without; throws SDL's reason if it is null.
template <class T>
Sdl<T> required(T* made)
{
    if (!made)
        throw std::runtime_error(SDL_GetError());
    return Sdl<T>(made);
}

/// Keeps a part of SDL running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flags) : flags_(flags), running_(SDL_InitSubSystem(flags) == 0) {}
    ~Subsystem()
    {
        if (running_)
            SDL_QuitSubSystem(flags_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    explicit operator bool() const { return running_; }

private:
    Uint32 flags_;
    bool running_;
};

/// A surface that works on `pixels` in place.
inline Sdl<SDL_Surface> surfaceOver(Pixels& pixels)
{
    return Sdl<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data.data(), pixels.width, pixels.height, 32, pixels.width * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
}

} // namespace platform
