/*
 * Fills, extends and resets the data of one animation; recycling goes through `setup` with no
 * frames and a speed of 0.
 */
#include "lumaform/gpu/plGpuAnimation.h"

PL_DEFINE_CLASS(plGpuAnimation);

plGpuAnimation& plGpuAnimation::setup(lmFrameSequence frames, double framesPerSecond, bool smoothed)
{
    sequence_ = std::move(frames);
    fps = framesPerSecond;
    smooth = smoothed;
    currentFrame = 0;
    return *this;
}

void plGpuAnimation::append(const lmFrameSequence& frames)
{
    lmFrameSequence::Frames joined(sequence_.frames().begin(), sequence_.frames().end());
    joined.insert(joined.end(), frames.frames().begin(), frames.frames().end());
    // Appending 2 frames to 3 gives a new sequence of 5 and leaves `currentFrame` alone.
    sequence_ = lmFrameSequence(std::move(joined));
}

void plGpuAnimation::onRecycle()
{
    setup({}, 0);
}
