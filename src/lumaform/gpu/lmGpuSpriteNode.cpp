/*
 * Adds pictures to a node from a library atlas, a library texture or a bitmap, and keeps track of
 * how they are filtered. Library images take their smoothing from the library, while a bitmap
 * becomes a texture that the node itself holds until it is recycled.
 */
#include "lumaform/gpu/lmGpuSpriteNode.h"

#include "lumaform/textures/lmGpuTextureLibrary.h"

PL_DEFINE_CLASS(lmGpuSpriteNode);

lmGpuSpriteNode& lmGpuSpriteNode::usingTextureFromLibraryAtlas(std::string_view atlasId, std::string_view frameName)
{
    const platform::TextureAtlas* atlas = lmGpuTextureLibrary::getTextureAtlas(atlasId);
    if (const platform::TextureFrame* frame = atlas ? atlas->find(frameName) : nullptr)
        addImage(*frame, lmGpuTextureLibrary::shouldSmooth(atlasId));
    else
        pl::fault("frame", frameName, atlas ? "not found in" : "not found in unloaded atlas", atlasId);
    return *this;
}

lmGpuSpriteNode& lmGpuSpriteNode::usingTextureFromLibrary(std::string_view textureId)
{
    if (platform::Texture* texture = lmGpuTextureLibrary::getTexture(textureId))
        addImage(texture->frame(), lmGpuTextureLibrary::shouldSmooth(textureId));
    else
        pl::fault("texture", textureId, "is not loaded");
    return *this;
}

lmGpuSpriteNode& lmGpuSpriteNode::usingBitmap(platform::Bitmap bitmap, platform::Smoothing smoothing)
{
    ownTextures_.push_back(platform::Texture::create(std::move(bitmap)));
    addImage(ownTextures_.back()->frame(), smoothing == platform::Smoothing::bilinear);
    return *this;
}

lmGpuSpriteNode& lmGpuSpriteNode::smooth(bool on)
{
    // Without an image the choice is not kept, so `tempSmooth(false)` goes back to the earlier
    // one.
    if (hasImage())
        keptSmoothing_ = on;
    filter(on);
    return *this;
}

void lmGpuSpriteNode::tempSmooth(bool on)
{
    // After `smooth(true)` on a node with an image, `tempSmooth(false)` still filters.
    filter(on || keptSmoothing_);
}

lmGpuSpriteNode& lmGpuSpriteNode::tile(double across, double down)
{
    image().setRepeat(across, down);
    return *this;
}

void lmGpuSpriteNode::onRecycle()
{
    keptSmoothing_ = false;
    ownTextures_.clear();
}
