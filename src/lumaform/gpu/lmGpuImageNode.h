#pragma once

#include "lumaform/gpu/lmGpuSceneNode.h"
#include "platform/display/Image.h"

/// What still and animated sprites share: a container with an image in it. Both are pooled.
class lmGpuImageNode : public lmChained<lmGpuImageNode, lmGpuSceneNode>, public IRecyclable {
    PL_DECLARE_CLASS(lmGpuImageNode, lmGpuSceneNode);

public:
    void setContent(std::unique_ptr<platform::DisplayObject> content) override;
    platform::Container* sprite() const { return dynamic_cast<platform::Container*>(content()); }

    bool hasImage() const { return image_ != nullptr; }
    /// For its `color`, `blendMode`, pivot and scale. A node without one gives a blank that is drawn nowhere.
    platform::Image& image() const;
    bool isSmooth() const { return image_ && image_->smoothing == platform::Smoothing::bilinear; }

    /// Chooses the filtering for good.
    PL_METHOD(virtual lmGpuImageNode&, smooth)(bool on = true) = 0;
    /// Filters for the time being, as while a tween scales the node.
    PL_METHOD(virtual void, tempSmooth)(bool on = true) = 0;

protected:
    void addImage(const platform::TextureFrame& frame, bool smoothed);
    void filter(bool smoothed);

    void onCreate() override { makeContent<platform::Container>(); }
    void _recycle() override;

private:
    platform::Image* image_ = nullptr;
};
