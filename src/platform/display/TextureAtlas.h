#pragma once

#include "platform/display/Texture.h"

#include <map>

namespace platform {

/// A texture and the named frames in it. The atlas owns the texture: when it goes, its frames draw nothing.
///
///     <atlas image="x.png"><frame name x y width height [trimX trimY fullWidth fullHeight]/></atlas>
///
/// Everything is in pixels; `trimX` and `trimY` are the rectangle's place inside the untrimmed frame.
class TextureAtlas {
public:
    /// Fails on a malformed description and on a frame that lies outside the texture.
    static Result<TextureAtlas> parse(std::shared_ptr<Texture> texture, std::string_view description);

    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// Null when there is no frame of exactly that name.
    const TextureFrame* find(std::string_view name) const;

    /// The frames whose names begin with `prefix`, sorted by name.
    std::vector<TextureFrame> framesWithPrefix(std::string_view prefix) const;

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, TextureFrame, std::less<>> frames_;
};

} // namespace platform
