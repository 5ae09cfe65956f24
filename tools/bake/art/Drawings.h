#pragma once

#include "art/Colour.h"
#include "art/Geometry.h"
#include "common/Files.h"

#include <memory>
#include <mutex>
#include <set>

namespace bake {

/// A parsed SVG file.
class Drawing {
public:
    Drawing(fs::path path, std::string text);

    const fs::path& path() const { return path_; }
    const Palette& palette() const { return palette_; }
    pugi::xml_node root() const { return document_.document_element(); }
    /// Null if no element has the id.
    pugi::xml_node find(std::string_view id) const;
    /// The file and line of an element.
    std::string where(pugi::xml_node element) const { return where(element.offset_debug()); }

private:
    void index(pugi::xml_node element);
    std::string where(std::ptrdiff_t offset) const;

    fs::path path_;
    std::string text_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node, std::less<>> elements_;
    Palette palette_;
};

/// An element of a drawing, or all of it.
struct Piece {
    const Drawing* drawing = nullptr;
    pugi::xml_node element;
};

/// Opens drawings as they are asked for, from any thread, and remembers which ones were.
class Drawings {
public:
    explicit Drawings(fs::path artRoot);

    /// Resolves "file", "file#id" or, within `current`, "#id". Files are looked for in `folders`, then in the root.
    Piece find(std::string_view reference, const Drawing* current, std::vector<fs::path> folders);
    /// The `<pattern>` of that id in the drawing or among the shared ones; its element is null if there is none.
    Piece findPattern(std::string_view id, const Drawing& drawing) const;
    /// Null if neither the drawing, which may be null, nor the shared palette has the name.
    const Colour* findColour(std::string_view name, const Drawing* drawing) const;

    /// Every file that was read, or that would have been had it existed.
    std::set<fs::path> consulted() const;

private:
    const Drawing* open(const fs::path& path);

    fs::path artRoot_;
    fs::path paletteFile_;
    Palette palette_;
    mutable std::mutex mutex_;
    std::map<fs::path, std::unique_ptr<Drawing>> opened_;
    const Drawing* patterns_;
};

} // namespace bake
