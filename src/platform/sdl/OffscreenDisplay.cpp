/*
 * Draws into a texture of the requested size instead of a window, on an accelerated renderer or,
 * failing that, a software one. prepare has to come before read, which copies out whatever target
 * was bound last.
 */
#include "platform/sdl/OffscreenDisplay.h"

namespace platform {

OffscreenDisplay::OffscreenDisplay(bool softwareOnly)
{
    if (!softwareOnly)
        openAccelerated();
    if (!sdl_) {
        // One pixel is enough, because drawing goes to the texture that prepare binds and not to
        // this surface.
        surface_ = required(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
        sdl_ = required(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    renderer_.emplace(*sdl_);
}

void OffscreenDisplay::openAccelerated()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (video_.emplace(SDL_INIT_VIDEO))
        window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    // A failure leaves sdl_ null without throwing, which is what sends the constructor on to
    // software.
    if (window_)
        sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
}

Renderer& OffscreenDisplay::prepare(int width, int height)
{
    // An unchanged size keeps the same target, along with whatever was drawn there before.
    if (width != width_ || height != height_) {
        target_ =
            required(SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        SDL_SetRenderTarget(sdl_.get(), target_.get());
        width_ = width;
        height_ = height;
    }
    return *renderer_;
}

Pixels OffscreenDisplay::read()
{
    Pixels pixels(width_, height_);
    if (SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                             width_ * int(sizeof(Rgba))))
        throw std::runtime_error(SDL_GetError());
    for (Rgba& pixel : pixels.data)
        pixel.a = 255;
    return pixels;
}

} // namespace platform
