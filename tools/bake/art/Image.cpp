/*
 * Renders SVG into an image of straight-alpha pixels, offers the pixel work done on such images,
 * and encodes them as PNG or DDS. Pixels lie row by row without gaps, four bytes each, and the
 * rendering and both encoders rely on that layout. Cairo's premultiplied colours are converted
 * once, on the way in, so everything after that works with plain colour and alpha.
 */
#include "art/Image.h"

#include "art/Text.h"

#include <librsvg/rsvg.h>
#include <png.h>
#include <squish.h>

#include <algorithm>
#include <memory>

namespace bake {
namespace {

// unique_ptr skips the release function for a null pointer, so a failed creation can be held as
// well.
template <class T, class Release>
auto owned(T* object, Release release)
{
    return std::unique_ptr<T, Release>(object, release);
}

Pixel unmultiplied(std::uint32_t argb)
{
    const unsigned alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: a channel of 64 at alpha 128 becomes
        // 16384 / 128 = 128. Fully transparent pixels are dealt with above, as they would divide
        // by zero.
        return static_cast<std::uint8_t>(std::min(255u, (((argb >> shift) & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Calls `combine` with each pixel of `target` that `source` covers, and the one that covers it.
template <class Combine>
void cover(Image& target, const Image& source, int left, int top, Combine combine)
{
    // The loops run over the overlap alone, so `left` and `top` may be negative and the source may
    // stick out on any side.
    for (int y = std::max(0, top); y < std::min(target.height(), top + source.height()); ++y)
        for (int x = std::max(0, left); x < std::min(target.width(), left + source.width()); ++x)
            combine(target.at(x, y), source.at(x - left, y - top));
}

} // namespace

Rect Rect::joined(const Rect& other) const
{
    // An empty rectangle adds nothing, which lets inkBounds start from a default one.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Image Image::fromSvg(const std::string& svg, int width, int height)
{
    const auto surface = owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    const auto handle = owned(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // If loading fails the rendering is not tried, so `error` is set by one call at most. The
    // message is freed once the failure has been raised from it.
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error))
        fail("cannot be rendered: {}", owned(error, g_error_free)->message);

    // Cairo requires a flush before its pixels are read directly. Rows of this format are exactly
    // four bytes per pixel wide, so the whole surface can be converted in one run.
    cairo_surface_flush(surface.get());
    const auto* rendered = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    Image image(width, height);
    std::transform(rendered, rendered + image.pixels_.size(), image.pixels_.begin(), unmultiplied);
    return image;
}

Rect Image::inkBounds(int threshold) const
{
    Rect bounds;
    for (int y = 0; y < height_; ++y) {
        int left = 0, right = width_;
        // Alpha must exceed the threshold to count as ink. In a row without ink, left meets right
        // and the row is skipped.
        while (left < right && at(left, y).alpha <= threshold)
            ++left;
        while (left < right && at(right - 1, y).alpha <= threshold)
            --right;
        if (left < right)
            bounds = bounds.joined({left, y, right - left, 1});
    }
    return bounds;
}

Image Image::cropped(const Rect& area) const
{
    Image part(area.width, area.height);
    // The area may reach beyond the image, where the nearest edge pixel is repeated: with area.x
    // at -2, the first three columns all come from column 0. The image itself must have at least
    // one pixel.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            part.at(x, y) = at(std::clamp(area.x + x, 0, width_ - 1), std::clamp(area.y + y, 0, height_ - 1));
    return part;
}

void Image::paste(const Image& other, int left, int top)
{
    // Transparent pixels replace what is under them too, alpha included.
    cover(*this, other, left, top, [](Pixel& under, Pixel over) { under = over; });
}

void Image::overlay(const Image& other, int left, int top)
{
    cover(*this, other, left, top, [](Pixel& under, Pixel over) {
        for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
            under.*channel =
                static_cast<std::uint8_t>((over.*channel * over.alpha + under.*channel * (255 - over.alpha)) / 255);
    });
}

// Spreads colour into the transparent surroundings, one pixel per ring, while their alpha stays 0.
// Filtering a texture mixes neighbouring pixels, and the black of empty ones would otherwise show
// as a dark fringe.
void Image::bleed(int distance)
{
    std::vector<char> coloured(pixels_.size());
    std::ranges::transform(pixels_, coloured.begin(), [](Pixel pixel) { return pixel.alpha > 0; });
    for (int ring = 0; ring < distance; ++ring) {
        // Neighbours are looked up in a copy, or colour set in this ring would run on to the right
        // and downwards within the same pass.
        const std::vector<char> before = coloured;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                char& done = coloured[y * width_ + x];
                for (int v = std::max(0, y - 1); !done && v < std::min(height_, y + 2); ++v) {
                    for (int u = std::max(0, x - 1); !done && u < std::min(width_, x + 2); ++u) {
                        // The assignment ends both inner loops at the first coloured neighbour, so
                        // a pixel takes one colour, not an average.
                        if ((done = before[v * width_ + u]))
                            at(x, y) = {at(u, v).red, at(u, v).green, at(u, v).blue, 0};
                    }
                }
            }
        }
    }
}

std::string Image::png() const
{
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(width_),
                     .height = png_uint_32(height_),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound to allocate by; the write call replaces it with the true size, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, pixels_.data(), 0, nullptr))
        fail("cannot write a PNG: {}", header.message);
    bytes.resize(size);
    return bytes;
}

// Writes a single level without mipmaps. DXT5 stores blocks of 4 by 4 pixels in 16 bytes each and
// rounds up partial ones, so a 10 by 10 image takes 9 blocks, or 144 bytes.
std::string Image::dds() const
{
    constexpr int method = squish::kDxt5 | squish::kColourClusterFit;
    const auto blockBytes = static_cast<std::uint32_t>(squish::GetStorageRequirements(width_, height_, method));

    std::uint32_t header[32] = {};
    header[0] = 0x20534444; // "DDS "
    header[1] = 124;        // the size of the header
    header[2] = 0x81007;    // it gives caps, height, width, pixel format and linear size
    header[3] = height_;
    header[4] = width_;
    header[5] = blockBytes;
    header[19] = 32;         // the size of the pixel format
    header[20] = 4;          // which is a four-letter code:
    header[21] = 0x35545844; // "DXT5"
    header[27] = 0x1000;     // a plain texture

    std::string bytes;
    // Bytes go out lowest first whatever the order of the host, as the format is little-endian.
    for (const std::uint32_t word : header)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(word >> shift);
    // The compressor writes straight into the string, so the room behind the header must exist
    // beforehand.
    bytes.resize(sizeof header + blockBytes);
    squish::CompressImage(&pixels_.front().red, width_, height_, &bytes[sizeof header], method);
    return bytes;
}

} // namespace bake
