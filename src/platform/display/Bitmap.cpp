#include "platform/display/Bitmap.h"

#include "platform/Background.h"
#include "platform/Files.h"
#include "platform/display/ImageFormats.h"

namespace platform {

namespace {

Result<Bitmap> fromPath(const std::string& path)
{
    auto file = readPath(path);
    if (!file)
        return Failure{file.error()};
    auto bitmap = Bitmap::fromBytes(std::move(*file));
    if (!bitmap)
        return Failure{path + ": " + bitmap.error()};
    return bitmap;
}

} // namespace

Bitmap::Bitmap(Pixels pixels)
    : width_(pixels.width), height_(pixels.height), pixels_(std::make_shared<const Pixels>(std::move(pixels)))
{
}

Result<Bitmap> Bitmap::fromBytes(std::string bytes)
{
    const auto size = inspectImage(bytes);
    if (!size)
        return Failure{size.error()};
    Bitmap bitmap;
    bitmap.width_ = size->width;
    bitmap.height_ = size->height;
    bitmap.file_ = std::make_shared<const std::string>(std::move(bytes));
    return bitmap;
}

Result<Bitmap> Bitmap::fromFile(std::string_view url)
{
    return fromPath(resolvePath(url));
}

Subscription Bitmap::load(std::string_view url, std::function<void(Result<Bitmap>)> onDone)
{
    const auto work = [path = resolvePath(url), decodeNow = Host::current().drawsEveryFrame()]() -> Result<Bitmap> {
        auto bitmap = fromPath(path);
        if (bitmap && decodeNow) {
            const auto pixels = bitmap->takePixels();
            if (!pixels)
                return Failure{path + ": " + pixels.error()};
            bitmap->pixels_ = *pixels;
        }
        return bitmap;
    };
    return inBackground(work, std::move(onDone));
}

Result<std::shared_ptr<const Pixels>> Bitmap::takePixels()
{
    if (pixels_)
        return file_ ? std::move(pixels_) : std::shared_ptr(pixels_);
    auto decoded = decodeImage(*file_);
    if (!decoded)
        return Failure{decoded.error()};
    return std::make_shared<const Pixels>(std::move(*decoded));
}

} // namespace platform
