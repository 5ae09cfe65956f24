// An atlas description, whose frames are then measured and drawn.

#include "fuzz/Mutation.h"
#include "platform/HeadlessHost.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

// The buffer has room for `most` bytes, of which the first `size` are the input, so a mutation may
// lengthen the text.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t most, unsigned seed)
{
    return fuzz::mutateValues({data, most}, size, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform;
    // Made on the first run and kept for the later ones. Only the atlas and its images are new for
    // each input.
    static HeadlessHost host({.width = 16, .height = 16});
    static const auto sheet = Texture::create(Bitmap(Pixels(2048, 2048)), 0.5);

    const auto atlas = TextureAtlas::parse(sheet, fuzz::textOf(data, size));
    if (!atlas)
        return 0;
    Container frames;
    for (const TextureFrame& frame : atlas->framesWithPrefix(""))
        frames.createChild<Image>(frame);
    host.gpuStage().addChild(frames);
    frames.localBounds();
    host.screenshot();
    return 0;
}
