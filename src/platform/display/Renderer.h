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
    /// Answers whether anything was drawn: a frame just like the one before is not, once `drawOnlyChanges` is on.
    bool endFrame();

    /// For a window, which keeps showing what it was last given: a still screen then costs no drawing.
    void drawOnlyChanges(bool on) { onlyChanges_ = on; }
    /// Draws the next frame in full, as after the window was uncovered or resized.
    void forgetShownFrame() { hasShown_ = false; }

    /// Draws `region` of the texture, in pixels, over `area` in the coordinates of `state`.
    void drawQuad(Texture& texture, const Rect& region, const Rect& area, const DrawState& state, Color tint,
                  Smoothing smoothing);
    void fillRect(const Rect& area, const DrawState& state, Color color);

    /// Forgets what was on the GPU, so that every texture is sent again.
    void deviceLost();

private:
    struct Batch;
    struct Frame;
    struct Upload {
        std::weak_ptr<Texture> source;
        std::shared_ptr<SDL_Texture> texture;
    };

    SDL_Texture* upload(Texture& texture);
    void flush();
    void clear();
    void submit(Batch& batch);

    SDL_Renderer& sdl_;
    bool premultiplied_; ///< The software renderer can only blend straight alpha.
    Rect screen_;
    std::unique_ptr<Batch> batch_;
    std::unique_ptr<Frame> frame_;
    std::unique_ptr<Frame> shown_;
    bool onlyChanges_ = false;
    bool hasShown_ = false;
    std::uint64_t uploadCount_ = 0;
    std::vector<Upload> uploads_;
    std::shared_ptr<Texture> white_;
};

} // namespace platform
