#pragma once

#include "lumaform/textures/lmFrameSequence.h"
#include "playloom/plObject.h"

/// The frames and the speed of one animation of one node. The node that made it is told of every change, so that it
/// can keep what each tick needs beside its own state.
class plGpuAnimation : public plObject, public IRecyclable {
    PL_DECLARE_CLASS(plGpuAnimation, plObject);

public:
    plGpuAnimation& setup(lmFrameSequence frames, double framesPerSecond = 12, bool smoothed = false);
    void append(const lmFrameSequence& frames);

    const lmFrameSequence& sequence() const { return sequence_; }
    int numFrames() const { return static_cast<int>(sequence_.size()); }

    double fps() const { return fps_; }
    plGpuAnimation& setFps(double framesPerSecond);

    bool smooth = false;

private:
    void onRecycle() override;
    void tellNode(bool released);

    double fps_ = 0;
    lmFrameSequence sequence_;
};
