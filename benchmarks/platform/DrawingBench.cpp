// One frame of a busy battle, drawn through the display list and as the same quads handed straight to SDL.
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "platform/sdl/OffscreenDisplay.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

// Both benchmarks of the battle frame share these sizes and counts, as well as the pixels and
// positions below, so that their times can be compared.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;
constexpr int layerCount = 4;
constexpr int spriteCount = 500;
constexpr int spriteSide = 64;

const Pixels layerPixels(1024, 512, {100, 80, 40, 128});
const Pixels spritePixels(spriteSide, spriteSide, {40, 160, 40, 200});

// The remainders keep a whole sprite on the screen: x stays below 1280 - 64 = 1216 and y below 720
// - 64 = 656. Sprite 40 in frame 0 stands at 1480 % 1216 = 264 and 3640 % 656 = 360, and each
// frame moves it 3 right and 1 down until it wraps.
Point spritePosition(int sprite, int frame)
{
    return {double((sprite * 37 + frame * 3) % (screenWidth - spriteSide)),
            double((sprite * 91 + frame) % (screenHeight - spriteSide))};
}

/// Reading a pixel back waits until the frame is really drawn.
void finish(SDL_Renderer& sdl)
{
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    SDL_RenderReadPixels(&sdl, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// Ends by reading a pixel back, so the time covers the drawing itself and not just the handing
// over of commands.
void drawFrame(OffscreenDisplay& display, DisplayObject& root)
{
    Renderer& renderer = display.prepare(screenWidth, screenHeight);
    renderer.beginFrame();
    root.draw(renderer, {});
    renderer.endFrame();
    finish(display.sdlRenderer());
}

void FrameThroughTheDisplayList(benchmark::State& state)
{
    OffscreenDisplay display(false);
    Container root;
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < layerCount; ++i) {
        auto& layer = root.createChild<Image>(textures.emplace_back(Texture::create(Bitmap(layerPixels)))->frame());
        layer.setWidth(screenWidth);
        layer.setHeight(screenHeight);
    }
    const TextureFrame spriteFrame = textures.emplace_back(Texture::create(Bitmap(spritePixels)))->frame();
    auto& sprites = root.createChild<Container>();
    // Each image sits in a container of its own, and it is the container that moves, so a sprite's
    // position has to pass down through the tree.
    for (int i = 0; i < spriteCount; ++i)
        sprites.createChild<Container>().createChild<Image>(spriteFrame);
    // An untimed first frame, so that work done once, at the first drawing, stays out of the
    // measurement.
    drawFrame(display, root);

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The index starts again at 0 for each frame, so a child keeps its sprite number as long
        // as the order of children stays the same.
        for (int i = 0; DisplayObject * sprite : sprites.children()) {
            const Point position = spritePosition(i++, frame);
            sprite->x = position.x;
            sprite->y = position.y;
        }
        drawFrame(display, root);
    }
}
// Waiting for the frame may use little processor time, so the wall clock is what counts.
BENCHMARK(FrameThroughTheDisplayList)->UseRealTime()->Unit(benchmark::kMillisecond);

// SDL copies the pixels into the texture, so the surface and the pixels beneath it need to last
// only until the call returns.
Sdl<SDL_Texture> upload(SDL_Renderer& sdl, Pixels pixels)
{
    auto texture = required(SDL_CreateTextureFromSurface(&sdl, surfaceOver(pixels).get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void FrameStraightToSdl(benchmark::State& state)
{
    OffscreenDisplay display(false);
    // Called for its effect on the display; the renderer it returns is not needed, as the quads go
    // to SDL directly.
    display.prepare(screenWidth, screenHeight);
    SDL_Renderer& sdl = display.sdlRenderer();
    std::vector<Sdl<SDL_Texture>> layers;
    layers.reserve(layerCount);
    for (int i = 0; i < layerCount; ++i)
        layers.push_back(upload(sdl, layerPixels));
    const auto sprite = upload(sdl, spritePixels);

    int frame = 0;
    const auto drawQuads = [&] {
        ++frame;
        SDL_RenderClear(&sdl);
        for (const auto& layer : layers)
            SDL_RenderCopy(&sdl, layer.get(), nullptr, nullptr);
        for (int i = 0; i < spriteCount; ++i) {
            const Point position = spritePosition(i, frame);
            const SDL_FRect area{float(position.x), float(position.y), spriteSide, spriteSide};
            SDL_RenderCopyF(&sdl, sprite.get(), nullptr, &area);
        }
        finish(sdl);
    };
    drawQuads();
    for (auto _ : state)
        drawQuads();
}
BENCHMARK(FrameStraightToSdl)->UseRealTime()->Unit(benchmark::kMillisecond);

void FrameOfUnchangedText(benchmark::State& state)
{
    OffscreenDisplay display(false);
    // Neither the text nor its format changes between frames.
    TextField field(600, 200, "The drake walks on, and the goblins do not like it.", {.fontSize = 40});
    drawFrame(display, field);
    for (auto _ : state)
        drawFrame(display, field);
    // Leaves out the one rasterising expected of the frame before the loop, so 0 means that the
    // text was not rasterised again while timed.
    state.counters["rasterisedAgain"] = field.rasterCount() - 1;
}
BENCHMARK(FrameOfUnchangedText)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
