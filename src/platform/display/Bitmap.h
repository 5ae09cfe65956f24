#pragma once

#include "platform/Result.h"
#include "platform/Signal.h"
#include "platform/display/Pixels.h"

#include <string_view>

namespace platform {

/// A picture of known size whose pixels are decoded only when they are needed. Copies share the data. One read from a
/// file holds neither its bytes nor, once handed over, its pixels: to decode it again it reads the file again.
class Bitmap {
public:
    explicit Bitmap(Pixels pixels);

    /// Takes a PNG file or a DDS file of BC3 blocks, told apart by content, and checks that it is whole.
    static Result<Bitmap> fromBytes(std::string bytes);

    /// Reads the file at once. For what counts as built into the program.
    static Result<Bitmap> fromFile(std::string_view url);

    /// Reads the file in the background and, on a host that draws, decodes it there. `onDone` comes as a later event.
    static Subscription load(std::string_view url, std::function<void(Result<Bitmap>)> onDone);

    int width() const { return width_; }
    int height() const { return height_; }

    /// The size of its file; 0 for one made of pixels.
    std::size_t byteCount() const { return byteCount_; }

    /// Hands over the pixels. A bitmap that can decode them again keeps none.
    Result<std::shared_ptr<const Pixels>> takePixels();

private:
    Bitmap() = default;

    static Result<Bitmap> fromPath(const std::string& path, bool decode);
    bool canDecodeAgain() const { return file_ || !path_.empty(); }

    int width_ = 0;
    int height_ = 0;
    std::size_t byteCount_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string path_;
    std::shared_ptr<const Pixels> pixels_;
};

} // namespace platform
