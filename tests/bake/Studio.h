/*
 * Gives the bake tests a temporary art folder that they fill with small descriptions and drawings
 * and then render into images or bounds. The constructor writes the palette before a test adds
 * anything, and the destructor deletes the whole folder.
 */
#pragma once

#include "art/Composer.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace bake {

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << fmt::format("{} x {} at {},{}", rect.width, rect.height, rect.x, rect.y);
}

/// A scratch folder of art sources, with a palette of pure colours.
class Studio : public testing::Test {
protected:
    static constexpr Pixel red{255, 0, 0, 255};
    static constexpr Pixel blue{0, 0, 255, 255};

    Studio() { write("common/palette.css", ".ink{color:#000} .red{color:#f00} .blue{color:#00f} .grey{color:#888}"); }
    ~Studio() override { fs::remove_all(folder); }

    void write(const std::string& name, std::string_view text) const { writeFile(art / name, text); }

    void draw(const std::string& name, std::string_view shapes) const
    {
        write(name + ".svg", fmt::format(R"(<svg viewBox="0 0 100 100">{}</svg>)", shapes));
    }

    /// Every frame of a description, at one pixel to the unit.
    std::vector<Image> render(std::string_view description) const
    {
        // Each call overwrites the same description, so only the latest one is rendered, while
        // drawings written earlier stay.
        write("a.art", description);
        Drawings drawings(art);
        std::vector<Image> images;
        for (const Atlas& atlas : findAtlases(art, {}))
            for (const Frame& frame : atlas.frames())
                images.push_back(renderFrame(atlas, frame, drawings, 1).image);
        return images;
    }

    /// What each frame of a description covers.
    std::vector<Rect> boundsOf(std::string_view description) const
    {
        std::vector<Rect> bounds;
        for (const Image& image : render(description))
            bounds.push_back(image.inkBounds(127));
        return bounds;
    }

    // The process id keeps test processes that run side by side out of each other's files. This
    // has to be declared before `art`, which is built from it.
    const fs::path folder = fs::temp_directory_path() / fmt::format("tessarind-studio-{}", getpid());
    const fs::path art = folder / "art";
};

} // namespace bake
