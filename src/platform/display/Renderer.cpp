/*
 * Gathers textured quads into batches and hands each batch to SDL as one geometry call. drawQuad
 * drops quads that miss the screen, uploads the texture if needed and appends two triangles to
 * batch_; a change of texture, blend or smoothing makes flush close the batch. flush submits it at
 * once or, while onlyChanges_ is set, stores it in frame_, and endFrame then submits the stored
 * batches unless they equal those in shown_. Batches hold bare SDL pointers, which uploads_ keeps
 * alive, so quads belong between beginFrame and endFrame.
 */
#include "platform/display/Renderer.h"

#include "platform/Host.h"
#include "platform/sdl/Handles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

/// Beyond this a float no longer tells pixels apart, and a corner so far out comes from a mistake.
constexpr double farthestPixel = 1e7;

// Only the colour factors vary. The alpha factors are zero for the source and one for the
// destination, so the alpha of the target stays as it was.
SDL_BlendMode addedWith(SDL_BlendFactor source, SDL_BlendFactor destination)
{
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode premultipliedBlend(BlendMode mode)
{
    switch (mode) {
    case BlendMode::none:
        return SDL_BLENDMODE_NONE;
    case BlendMode::add:
        return addedWith(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    case BlendMode::screen:
        // Computes s + d * (1 - s), so two halves give 0.75 and the sum cannot pass 1.
        return addedWith(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    case BlendMode::difference: // Exact for white, the one colour for which blend factors can express it.
        return addedWith(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    default:
        // The source factor is one because the colours already contain their alpha; multiplying by
        // it again would darken translucent edges.
        return addedWith(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    }
}

/// The nearest that the software renderer has.
SDL_BlendMode straightBlend(BlendMode mode)
{
    // Screen brightens as add does, though it saturates sooner here. Difference has no counterpart
    // and ends up as ordinary blending.
    if (mode == BlendMode::add || mode == BlendMode::screen)
        return SDL_BLENDMODE_ADD;
    return mode == BlendMode::none ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Finds out by trying: SDL refuses a composed blend mode that its renderer does not support. A
// successful try leaves that mode set for drawing.
bool blendsPremultiplied(SDL_Renderer& sdl)
{
    return SDL_SetRenderDrawBlendMode(&sdl, premultipliedBlend(BlendMode::normal)) == 0;
}

// The vertex colour multiplies the texture, so with premultiplied pixels alpha has to go into the
// colour channels too. White at alpha 0.5 becomes 128 in all four; with straight alpha the colours
// stay 255 and only the last is 128. An alpha outside 0 to 1 would not fit the bytes.
SDL_Color vertexColor(Color tint, double alpha, bool premultiplied)
{
    const double weight = premultiplied ? alpha : 1;
    const auto channel = [&](int shift) { return static_cast<Uint8>(std::lround(((tint >> shift) & 255) * weight)); };
    return {channel(16), channel(8), channel(0), static_cast<Uint8>(std::lround(255 * alpha))};
}

// Tests the box around the corners, not the quad itself, so a rotated quad just off a corner of
// the screen may still pass. A box that touches the screen and stays under the size limit has no
// corner beyond that range.
bool touches(const Rect& screen, const std::array<Point, 4>& corners)
{
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return right > 0 && bottom > 0 && left < screen.width && top < screen.height &&
           (right - left) + (bottom - top) < farthestPixel;
}

} // namespace

/// Quads that follow each other and are drawn alike.
struct Renderer::Batch {
    SDL_Texture* texture = nullptr;
    std::uint64_t uploadNumber = 0;
    BlendMode blend = BlendMode::normal;
    Smoothing smoothing = Smoothing::none;
    std::vector<SDL_Vertex> vertices;

    bool operator==(const Batch& other) const
    {
        // The sizes must match before memcmp reads both arrays. Comparing bytes works because
        // SDL_Vertex consists of floats and colour bytes without padding.
        return texture == other.texture && uploadNumber == other.uploadNumber && blend == other.blend &&
               smoothing == other.smoothing && vertices.size() == other.vertices.size() &&
               std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
    }
};

/// The batches of one frame, in order.
struct Renderer::Frame {
    std::vector<Batch> batches;
};

// The single white pixel lets fillRect use the same path as textured quads, with the tint alone
// giving the colour.
Renderer::Renderer(SDL_Renderer& sdl)
    : sdl_(sdl), premultiplied_(blendsPremultiplied(sdl)), batch_(std::make_unique<Batch>()),
      frame_(std::make_unique<Frame>()), shown_(std::make_unique<Frame>()),
      white_(Texture::create(Bitmap(Pixels(1, 1, {255, 255, 255, 255}))))
{
}

// Defined where Batch and Frame are complete, which unique_ptr needs in order to delete them.
Renderer::~Renderer() = default;

void Renderer::beginFrame()
{
    // Frees the SDL textures whose source is gone. The batches in shown_ may still name them, but
    // those are only compared, never submitted.
    std::erase_if(uploads_, [](const Upload& upload) { return upload.source.expired(); });
    SDL_Rect viewport;
    SDL_RenderGetViewport(&sdl_, &viewport);
    screen_ = {0, 0, double(viewport.w), double(viewport.h)};
    frame_->batches.clear();
    // When only changes are drawn, clearing waits until endFrame knows that the frame differs.
    // Otherwise batches go out during the frame and need a cleared target now.
    if (!onlyChanges_)
        clear();
}

bool Renderer::endFrame()
{
    flush();
    if (!onlyChanges_)
        return true;
    // The comparison comes before any drawing, so an unchanged frame leaves the target untouched.
    // A false hasShown_ forces a full draw.
    if (hasShown_ && frame_->batches == shown_->batches)
        return false;
    clear();
    for (Batch& batch : frame_->batches)
        submit(batch);
    // What was just drawn becomes the frame to compare with, and the older one is emptied for
    // reuse.
    std::swap(frame_, shown_);
    frame_->batches.clear();
    hasShown_ = true;
    return true;
}

void Renderer::drawQuad(Texture& texture, const Rect& region, const Rect& area, const DrawState& state, Color tint,
                        Smoothing smoothing)
{
    const Matrix& m = state.matrix;
    const std::array corners{m * Point{area.x, area.y}, m * Point{area.right(), area.y},
                             m * Point{area.right(), area.bottom()}, m * Point{area.x, area.bottom()}};
    // Testing the position first spares the upload of a texture that is not yet on the screen.
    SDL_Texture* const uploaded = touches(screen_, corners) ? upload(texture) : nullptr;
    if (!uploaded)
        return;

    Batch& batch = *batch_;
    // flush has to run before the fields change, because the vertices gathered so far belong to
    // the old settings.
    if (uploaded != batch.texture || state.blend != batch.blend || smoothing != batch.smoothing) {
        flush();
        batch.texture = uploaded;
        batch.uploadNumber = texture.uploadNumber_;
        batch.blend = state.blend;
        batch.smoothing = smoothing;
    }

    // Filtering between the centres of the outermost pixels never reaches the neighbouring frame.
    const Rect sampled = smoothing == Smoothing::bilinear && premultiplied_ ? region.grown(-0.5) : region;
    // SDL takes texture coordinates as shares of the whole: pixels 32 to 64 of a texture 128 wide
    // become 0.25 to 0.5.
    const auto left = float(sampled.x / texture.pixelWidth());
    const auto right = float(sampled.right() / texture.pixelWidth());
    const auto top = float(sampled.y / texture.pixelHeight());
    const auto bottom = float(sampled.bottom() / texture.pixelHeight());
    const SDL_FPoint sources[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const SDL_Color color = vertexColor(tint, state.alpha, premultiplied_);
    // The two triangles share the diagonal between corners 0 and 2. Corners and sources are listed
    // in the same order, so one index serves both.
    for (const int i : {0, 1, 2, 0, 2, 3})
        batch.vertices.push_back({{float(corners[i].x), float(corners[i].y)}, color, sources[i]});
}

void Renderer::fillRect(const Rect& area, const DrawState& state, Color color)
{
    drawQuad(*white_, {0, 0, 1, 1}, area, state, color, Smoothing::none);
}

void Renderer::deviceLost()
{
    // A texture refers to its upload weakly, so once the owners here are gone, upload finds
    // nothing and creates it again. Batches still waiting would keep dangling pointers, so this
    // must not come in the middle of a frame.
    uploads_.clear();
}

SDL_Texture* Renderer::upload(Texture& texture)
{
    // A broken texture yields null without another attempt, so its warning is not repeated with
    // every frame.
    if (const auto uploaded = texture.uploaded_.lock(); uploaded || texture.broken_)
        return uploaded.get();

    auto pixels = texture.bitmap_.takePixels();
    const std::shared_ptr uploaded = Sdl<SDL_Texture>(SDL_CreateTexture(
        &sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.pixelWidth(), texture.pixelHeight()));
    if (!pixels || !uploaded) {
        texture.broken_ = true;
        warn("a texture cannot be drawn: " + (pixels ? std::string(SDL_GetError()) : pixels.error()));
        return nullptr;
    }
    if (!premultiplied_) {
        // Converts a copy, which leaves the pixels received from the bitmap premultiplied.
        auto straight = std::make_shared<Pixels>(**pixels);
        straight->unpremultiply();
        *pixels = std::move(straight);
    }
    // The pitch is in bytes: a row of 100 pixels takes 400.
    SDL_UpdateTexture(uploaded.get(), nullptr, (*pixels)->data.data(), texture.pixelWidth() * int(sizeof(Rgba)));
    texture.uploaded_ = uploaded;
    texture.uploadNumber_ = ++uploadCount_;
    uploads_.push_back({texture.weak_from_this(), uploaded});
    return uploaded.get();
}

void Renderer::flush()
{
    Batch& batch = *batch_;
    if (batch.vertices.empty())
        return;
    // Only a window keeps showing what it was last given; anywhere else each batch goes at once.
    if (onlyChanges_)
        frame_->batches.push_back(batch);
    else
        submit(batch);
    // The settings stay, so quads of the same kind can go on filling the batch.
    batch.vertices.clear();
}

void Renderer::clear()
{
    SDL_SetRenderDrawColor(&sdl_, 0, 0, 0, 255);
    SDL_RenderClear(&sdl_);
}

void Renderer::submit(Batch& batch)
{
    const SDL_ScaleMode wanted = batch.smoothing == Smoothing::bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode current = wanted;
    SDL_GetTextureScaleMode(batch.texture, &current);
    if (current != wanted) {
        // SDL applies the mode at once, also to quads that it has only queued.
        SDL_RenderFlush(&sdl_);
        SDL_SetTextureScaleMode(batch.texture, wanted);
    }
    SDL_SetTextureBlendMode(batch.texture,
                            premultiplied_ ? premultipliedBlend(batch.blend) : straightBlend(batch.blend));
    // Without an index list, every three vertices in a row form a triangle, just as drawQuad lays
    // them out.
    SDL_RenderGeometry(&sdl_, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()), nullptr,
                       0);
}

} // namespace platform
