#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace platform {

/// A container that shows a bitmap of its own, given at once or loaded from a file.
class BitmapView : public Container {
public:
    BitmapView() = default;
    explicit BitmapView(Bitmap bitmap) { show(std::move(bitmap)); }

    void show(Bitmap bitmap);

    /// Shows the picture once it has arrived. Exactly one of the two callbacks comes as a later event, unless the view
    /// is unloaded or destroyed first.
    void load(std::string_view url, std::function<void()> onComplete, std::function<void(const std::string&)> onError);

    void unload();

private:
    std::shared_ptr<Texture> texture_;
    Image image_;
    Subscription loading_;
};

} // namespace platform
