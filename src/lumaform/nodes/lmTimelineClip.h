#pragma once

#include "platform/display/Container.h"

#include <string>
#include <vector>

/// A flip book for the classic list: numbered frames, some of them labelled, of which one shows. It only moves when it
/// is told to. Frames count from 1.
class lmTimelineClip : public platform::Container {
public:
    struct Label {
        int frame = 1;
        std::string text;
    };

    lmTimelineClip(int totalFrames, std::vector<Label> labels);

    /// In frame order.
    const std::vector<Label>& labels() const { return labels_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return currentFrame_; }

    /// Holds the pictures of one frame.
    platform::Container& frame(int number) { return *frames_[clamped(number) - 1]; }
    void gotoAndStop(int number);

private:
    int clamped(int number) const;

    std::vector<platform::Container*> frames_;
    std::vector<Label> labels_;
    int currentFrame_ = 1;
};
