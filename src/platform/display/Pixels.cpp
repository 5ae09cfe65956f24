/*
 * Converts pixels in place between premultiplied and straight alpha, and writes a straight copy as
 * a PNG.
 */
#include "platform/display/Pixels.h"

#include "platform/sdl/Handles.h"

#include <SDL_image.h>

#include <algorithm>

namespace platform {

void Pixels::premultiply()
{
    for (Rgba& p : data) {
        if (p.a == 255)
            continue;
        // Adding 127 rounds to the nearest: 101 at alpha 128 gives 51, where plain division gives
        // 50.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
        p = {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
    }
}

void Pixels::unpremultiply()
{
    for (Rgba& p : data) {
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (p.a == 0 || p.a == 255)
            continue;
        // The cap keeps a channel that exceeds its alpha from wrapping around in the byte.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / p.a)); };
        p = {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
    }
}

bool Pixels::savePng(const std::string& path) const
{
    Pixels straight = *this;
    straight.unpremultiply();
    const auto surface = surfaceOver(straight);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace platform
