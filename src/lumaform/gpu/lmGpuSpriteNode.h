#pragma once

#include "lumaform/gpu/lmGpuImageNode.h"

/// One still picture:
///
///     scene().createGpuSpriteNode("panel").usingTextureFromLibraryAtlas("ui01", "panel").center().attach("gui");
class lmGpuSpriteNode : public lmChained<lmGpuSpriteNode, lmGpuImageNode> {
    PL_DECLARE_CLASS(lmGpuSpriteNode, lmGpuImageNode);

public:
    /// Each adds an image on top of any earlier one. A missing texture or frame is a fault and adds none.
    lmGpuSpriteNode& usingTextureFromLibraryAtlas(std::string_view atlasId, std::string_view frameName);
    lmGpuSpriteNode& usingTextureFromLibrary(std::string_view textureId);
    lmGpuSpriteNode& usingBitmap(platform::Bitmap bitmap,
                                 platform::Smoothing smoothing = platform::Smoothing::bilinear);

    lmGpuSpriteNode& smooth(bool on = true) override;
    /// Off goes back to what `smooth` chose, which is no filtering when it was never called.
    void tempSmooth(bool on = true) override;

    /// Repeats the picture within the size that it has.
    lmGpuSpriteNode& tile(double across, double down);

protected:
    void onRecycle() override;

private:
    bool keptSmoothing_ = false;
    std::vector<std::shared_ptr<platform::Texture>> ownTextures_;
};
