/*
 * Keeps a pointer to the image inside the node's container and clears it whenever the content is
 * replaced or recycled, since the container owns the image.
 */
#include "lumaform/gpu/lmGpuImageNode.h"

PL_DEFINE_CLASS(lmGpuImageNode);

namespace {
plAppLocal<std::optional<platform::Image>> blank;
}

void lmGpuImageNode::setContent(std::unique_ptr<platform::DisplayObject> content)
{
    image_ = nullptr;
    Super::setContent(std::move(content));
}

platform::Image& lmGpuImageNode::image() const
{
    // The shared blank is made on first use, so callers can write to the result without checking
    // hasImage.
    if (!image_ && !*blank)
        blank->emplace();
    return image_ ? *image_ : **blank;
}

void lmGpuImageNode::addImage(const platform::TextureFrame& frame, bool smoothed)
{
    if (!sprite())
        return;
    image_ = &sprite()->createChild<platform::Image>(frame);
    filter(smoothed);
    refresh();
}

void lmGpuImageNode::filter(bool smoothed)
{
    image().smoothing = smoothed ? platform::Smoothing::bilinear : platform::Smoothing::none;
}

void lmGpuImageNode::_recycle()
{
    image_ = nullptr;
    Super::_recycle();
}
