#pragma once

#include "art/Image.h"

namespace bake {

/// Trims frames, shares those that are alike, and packs them into the smallest power-of-two sheet that holds them.
class Packer {
public:
    static constexpr int maxSide = 2048;

    struct Sheet {
        Image image;
        std::string description;
    };

    void add(std::string name, const Image& frame);
    /// Throws if the frames do not fit the largest sheet.
    Sheet pack(std::string_view imageName) const;

private:
    struct Entry {
        std::string name;
        std::size_t cell;
        Rect kept; ///< The part of the frame that is left after trimming.
        int fullWidth, fullHeight;
    };

    /// The place of each cell, or nothing if they do not fit.
    std::vector<Rect> arrange(int width, int height) const;
    std::string describe(std::string_view imageName, const std::vector<Rect>& places) const;

    std::vector<Entry> entries_;
    std::vector<Image> cells_;
};

} // namespace bake
