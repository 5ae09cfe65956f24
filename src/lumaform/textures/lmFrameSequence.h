#pragma once

#include "platform/display/Texture.h"

#include <memory>
#include <span>
#include <vector>

/// The frames of an animation. They never change, so copies share them and cost next to nothing.
class lmFrameSequence {
public:
    using Frames = std::vector<platform::TextureFrame>;

    lmFrameSequence() = default;
    explicit lmFrameSequence(Frames frames) : frames_(std::make_shared<const Frames>(std::move(frames))) {}

    std::span<const platform::TextureFrame> frames() const
    {
        return frames_ ? *frames_ : std::span<const platform::TextureFrame>();
    }

    std::size_t size() const { return frames().size(); }
    bool empty() const { return size() == 0; }

private:
    std::shared_ptr<const Frames> frames_;
};
