#pragma once

#include "platform/display/Image.h"

struct SDL_Renderer;

namespace platform {

/// Draws textured quads through an SDL renderer, as few calls as their order allows.
class Renderer {
public:
    /// Borrows `sdl`, which must outlive it.
    explicit Renderer(SDL_Renderer& sdl);
    ~Renderer();

    void beginFrame();
    void endFrame();

    /// Draws `region` of the texture, in pixels, over `area` in the coordinates of `state`.
    void drawQuad(Texture& texture, const Rect& region, const Rect& area, const DrawState& state, Color tint,
                  Smoothing smoothing);
    void fillRect(const Rect& area, const DrawState& state, Color color);

    /// Forgets what was on the GPU, so that every texture is sent again.
    void deviceLost();

private:
    struct Batch;
    struct Upload {
        std::weak_ptr<Texture> source;
        std::shared_ptr<SDL_Texture> texture;
    };

    SDL_Texture* upload(Texture& texture);
    void flush();

    SDL_Renderer& sdl_;
    bool premultiplied_; ///< The software renderer can only blend straight alpha.
    Rect screen_;
    std::unique_ptr<Batch> batch_;
    std::vector<Upload> uploads_;
    std::shared_ptr<Texture> white_;
};

} // namespace platform
