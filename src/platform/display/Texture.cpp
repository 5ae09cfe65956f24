/*
 * Creates textures under shared ownership and converts frame sizes from pixels to units.
 */
#include "platform/display/Texture.h"

namespace platform {

std::shared_ptr<Texture> Texture::create(Bitmap bitmap, double scale)
{
    // A scale that is not positive becomes 1, as frame sizes are divided by it.
    return std::shared_ptr<Texture>(new Texture(std::move(bitmap), scale > 0 ? scale : 1));
}

TextureFrame Texture::frame()
{
    const double width = pixelWidth();
    const double height = pixelHeight();
    return {shared_from_this(), {0, 0, width, height}, {}, width, height};
}

TextureFrame::TextureFrame(const std::shared_ptr<Texture>& texture, Rect region, Point trim, double fullWidth,
                           double fullHeight)
    : texture_(texture), region_(region), width_(fullWidth / texture->scale()), height_(fullHeight / texture->scale())
{
    // A region 30 wide at trim 10 in a frame of 60 covers 0.5 from 1/6 on.
    if (fullWidth > 0 && fullHeight > 0)
        coverage_ = {trim.x / fullWidth, trim.y / fullHeight, region.width / fullWidth, region.height / fullHeight};
}

} // namespace platform
