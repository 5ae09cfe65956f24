/*
 * Turns a bitmap into a texture and shows it through one reused image, at once or when a load
 * succeeds.
 */
#include "platform/display/BitmapView.h"

namespace platform {

void BitmapView::show(Bitmap bitmap)
{
    texture_ = Texture::create(std::move(bitmap));
    image_.setFrame(texture_->frame());
    // `setFrame` keeps the image's former size, so without this a second picture would be
    // stretched to the first one's.
    image_.fitToFrame();
    addChild(image_);
}

void BitmapView::load(std::string_view url, std::function<void()> onComplete,
                      std::function<void(const std::string&)> onError)
{
    loading_ = Bitmap::load(
        url, [this, onComplete = std::move(onComplete), onError = std::move(onError)](Result<Bitmap> bitmap) {
            if (!bitmap)
                return onError(bitmap.error());
            show(std::move(*bitmap));
            onComplete();
        });
}

void BitmapView::unload()
{
    loading_.reset();
    texture_.reset();
    image_.removeFromParent();
}

} // namespace platform
