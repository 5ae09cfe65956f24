#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

enum class Smoothing { none, bilinear };

/// Shows one texture frame.
class Image : public DisplayObject {
public:
    explicit Image(TextureFrame frame = {});

    Color color = 0xFFFFFF; ///< Multiplies the picture's colours.
    Smoothing smoothing = Smoothing::bilinear;

    const TextureFrame& frame() const { return frame_; }

    /// Shows another frame, stretched to the size that the image has.
    void setFrame(const TextureFrame& frame) { frame_ = frame; }

    /// Takes the size of the frame that it shows.
    void fitToFrame();

    /// Repeats the frame so many times across and down within the same size.
    void setRepeat(double across, double down);

    /// What the picture itself covers in its own coordinates, without the frame's trimmed margin. Nothing when it
    /// draws nothing.
    std::optional<Rect> drawnArea() const;

protected:
    void measure(Extent& extent, const Matrix& matrix) const override;
    void paint(Renderer& renderer, const DrawState& state) override;

private:
    TextureFrame frame_;
    Rect area_;
    Point repeat_{1, 1};
};

} // namespace platform
