/*
 * Makes pictures whose size is known from the start and whose pixels come from one of three
 * places: pixels held ready, the encoded bytes, or a path to read again. Loading by path goes
 * through `fromBytes` for the checks, then trades the bytes for the path. `takePixels` tries the
 * three in that order.
 */
#include "platform/display/Bitmap.h"

#include "platform/Background.h"
#include "platform/Files.h"
#include "platform/display/ImageFormats.h"

namespace platform {

namespace {

Result<std::shared_ptr<const Pixels>> decoded(std::string_view file)
{
    auto pixels = decodeImage(file);
    if (!pixels)
        return Failure{pixels.error()};
    return std::make_shared<const Pixels>(std::move(*pixels));
}

} // namespace

// The members are initialized in the order of their declaration, so the size is read before the
// pixels are moved away.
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
    bitmap.byteCount_ = bytes.size();
    bitmap.file_ = std::make_shared<const std::string>(std::move(bytes));
    return bitmap;
}

Result<Bitmap> Bitmap::fromPath(const std::string& path, bool decode)
{
    auto file = readPath(path);
    if (!file)
        return Failure{file.error()};
    auto bitmap = fromBytes(std::move(*file));
    if (!bitmap)
        return Failure{path + ": " + bitmap.error()};
    // The bytes are still held and the path is not yet set, so this decodes what was just read
    // instead of reading the file twice.
    if (decode) {
        auto pixels = bitmap->takePixels();
        if (!pixels)
            return Failure{path + ": " + pixels.error()};
        bitmap->pixels_ = std::move(*pixels);
    }
    // A texture keeps its bitmap for as long as it is loaded, only to upload it again should the GPU lose it.
    bitmap->file_.reset();
    bitmap->path_ = path;
    return bitmap;
}

Result<Bitmap> Bitmap::fromFile(std::string_view url)
{
    return fromPath(resolvePath(url), false);
}

Subscription Bitmap::load(std::string_view url, std::function<void(Result<Bitmap>)> onDone)
{
    // The path and the host's answer are worked out here, on the caller's thread; the background
    // work gets only the results.
    const auto work = [path = resolvePath(url), decode = Host::current().drawsEveryFrame()] {
        return fromPath(path, decode);
    };
    return inBackground(work, std::move(onDone));
}

Result<std::shared_ptr<const Pixels>> Bitmap::takePixels()
{
    // Moving empties `pixels_`, so the next call decodes afresh. A bitmap made from pixels has no
    // other source and shares them instead, call after call.
    if (pixels_)
        return canDecodeAgain() ? std::move(pixels_) : std::shared_ptr(pixels_);
    if (file_)
        return decoded(*file_);
    const auto file = readPath(path_);
    if (!file)
        return Failure{file.error()};
    auto pixels = decoded(*file);
    if (!pixels)
        return Failure{path_ + ": " + pixels.error()};
    // The file may have been replaced since it was loaded, and everything drawn from it counts on the old size.
    if ((*pixels)->width != width_ || (*pixels)->height != height_)
        return Failure{path_ + ": it is no longer the picture that was loaded"};
    return pixels;
}

} // namespace platform
