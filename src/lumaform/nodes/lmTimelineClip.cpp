/*
 * Makes one child container per frame and keeps just the current one attached, so a move swaps
 * children.
 */
#include "lumaform/nodes/lmTimelineClip.h"

#include <algorithm>

lmTimelineClip::lmTimelineClip(int totalFrames, std::vector<Label> labels) : labels_(std::move(labels))
{
    // Makes at least one frame, even for a total of 0, so clamped has a valid range.
    do {
        frames_.push_back(&createChild<platform::Container>());
        removeChild(*frames_.back());
    } while (std::ssize(frames_) < totalFrames);
    gotoAndStop(1);

    // Clamped before sorting: in ten frames, label 99 sorts as 10.
    for (Label& label : labels_)
        label.frame = clamped(label.frame);
    std::ranges::stable_sort(labels_, {}, &Label::frame);
}

void lmTimelineClip::gotoAndStop(int number)
{
    removeChild(frame(currentFrame_));
    currentFrame_ = clamped(number);
    addChild(frame(currentFrame_));
}

int lmTimelineClip::clamped(int number) const
{
    return std::clamp(number, 1, totalFrames());
}
