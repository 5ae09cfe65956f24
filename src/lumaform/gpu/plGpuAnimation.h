#pragma once

#include "lumaform/textures/lmFrameSequence.h"
#include "playloom/plObject.h"

/// The frames and the speed of one animation of one node.
class plGpuAnimation : public plObject, public IRecyclable {
    PL_DECLARE_CLASS(plGpuAnimation, plObject);

public:
    plGpuAnimation& setup(lmFrameSequence frames, double framesPerSecond = 12, bool smoothed = false);
    void append(const lmFrameSequence& frames);

    const lmFrameSequence& sequence() const { return sequence_; }
    int numFrames() const { return static_cast<int>(sequence_.size()); }

    double fps = 0;
    /// The frame last shown.
    int currentFrame = 0;
    bool smooth = false;

private:
    void onRecycle() override;

    lmFrameSequence sequence_;
};
