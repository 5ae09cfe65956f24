#include "lumaform/gpu/plGpuAnimation.h"

#include "lumaform/gpu/lmGpuAnimatedSpriteNode.h"

PL_DEFINE_CLASS(plGpuAnimation);

plGpuAnimation& plGpuAnimation::setup(lmFrameSequence frames, double framesPerSecond, bool smoothed)
{
    sequence_ = std::move(frames);
    fps_ = framesPerSecond;
    smooth = smoothed;
    tellNode(false);
    return *this;
}

void plGpuAnimation::append(const lmFrameSequence& frames)
{
    lmFrameSequence::Frames joined(sequence_.frames().begin(), sequence_.frames().end());
    joined.insert(joined.end(), frames.frames().begin(), frames.frames().end());
    sequence_ = lmFrameSequence(std::move(joined));
    tellNode(false);
}

plGpuAnimation& plGpuAnimation::setFps(double framesPerSecond)
{
    fps_ = framesPerSecond;
    tellNode(false);
    return *this;
}

void plGpuAnimation::onRecycle()
{
    tellNode(true);
    setup({}, 0);
}

void plGpuAnimation::tellNode(bool released)
{
    if (auto* node = creator() ? creator()->as<lmGpuAnimatedSpriteNode>() : nullptr)
        node->animationChanged(*this, released);
}
