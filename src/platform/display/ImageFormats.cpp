#include "platform/display/ImageFormats.h"

#include "platform/sdl/Handles.h"

#include <SDL_image.h>
#include <squish.h>

#include <cstring>

namespace platform {

namespace {

/// Twice that of the largest sheet. A damaged header must not be able to ask for a gigabyte.
constexpr std::uint32_t longestSide = 4096;

namespace png {
constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view lastChunk = "IEND";
/// Around its data a chunk has a length and a type in front and a checksum behind.
constexpr std::size_t chunkTypeAt = 4, chunkFrameSize = 12;
constexpr std::size_t widthAt = 16, heightAt = 20, headerSize = 33;
} // namespace png

namespace dds {
constexpr std::string_view signature = "DDS ";
constexpr std::string_view bc3 = "DXT5";
constexpr std::size_t heightAt = 12, widthAt = 16, formatAt = 84, headerSize = 128;
} // namespace dds

std::uint32_t wordAt(std::string_view file, std::size_t offset)
{
    std::uint32_t word = 0;
    std::memcpy(&word, file.data() + offset, sizeof word);
    return word;
}

Result<ImageSize> checkedSize(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0 || width > longestSide || height > longestSide)
        return Failure{"the picture has an impossible size"};
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

/// SDL_image does not tell libpng where a file ends, so a chunk that claims to go on beyond it can be read for ever.
bool reachesLastChunk(std::string_view file)
{
    for (std::size_t at = png::signature.size(); at + png::chunkFrameSize <= file.size();
         at += png::chunkFrameSize + SDL_SwapBE32(wordAt(file, at))) {
        if (file.substr(at + png::chunkTypeAt).starts_with(png::lastChunk))
            return wordAt(file, at) == 0;
    }
    return false;
}

Result<ImageSize> inspectPng(std::string_view file)
{
    if (file.size() < png::headerSize || !reachesLastChunk(file))
        return Failure{"the PNG file is cut short"};
    return checkedSize(SDL_SwapBE32(wordAt(file, png::widthAt)), SDL_SwapBE32(wordAt(file, png::heightAt)));
}

Result<ImageSize> inspectDds(std::string_view file)
{
    const Failure cutShort{"the DDS file is cut short"};
    if (file.size() < dds::headerSize)
        return cutShort;
    if (!file.substr(dds::formatAt).starts_with(dds::bc3))
        return Failure{"the DDS file does not hold BC3 blocks"};
    auto size = checkedSize(SDL_SwapLE32(wordAt(file, dds::widthAt)), SDL_SwapLE32(wordAt(file, dds::heightAt)));
    if (size &&
        file.size() < dds::headerSize + squish::GetStorageRequirements(size->width, size->height, squish::kDxt5))
        return cutShort;
    return size;
}

bool decodePng(std::string_view file, Pixels& pixels)
{
    // The library sets itself up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
    const Sdl<SDL_Surface> decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    const auto target = surfaceOver(pixels);
    return decoded && target && SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE) == 0 &&
           SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) == 0;
}

} // namespace

Result<ImageSize> inspectImage(std::string_view file)
{
    if (file.starts_with(png::signature))
        return inspectPng(file);
    if (file.starts_with(dds::signature))
        return inspectDds(file);
    return Failure{"neither a PNG nor a DDS file"};
}

Result<Pixels> decodeImage(std::string_view file)
{
    const auto size = inspectImage(file);
    if (!size)
        return Failure{size.error()};

    Pixels pixels(size->width, size->height);
    if (file.starts_with(dds::signature)) {
        squish::DecompressImage(reinterpret_cast<squish::u8*>(pixels.data.data()), pixels.width, pixels.height,
                                file.data() + dds::headerSize, squish::kDxt5);
    } else if (!decodePng(file, pixels)) {
        return Failure{SDL_GetError()};
    }
    pixels.premultiply();
    return pixels;
}

} // namespace platform
