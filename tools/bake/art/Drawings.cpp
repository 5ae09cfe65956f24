/*
 * Loads SVG files on demand and resolves references to their elements, patterns and colours. Each
 * file is parsed once and kept until the Drawings object goes, so the pointers and nodes handed
 * out stay valid that long. One lock guards the table of opened files; the shared palette and
 * patterns are set in the constructor and then just read.
 */
#include "art/Drawings.h"

#include "art/Text.h"

#include <algorithm>

namespace bake {

Drawing::Drawing(fs::path path, std::string text) : path_(std::move(path)), text_(std::move(text))
{
    // The text is kept beside the parsed document because where() counts its newlines to turn an
    // offset into a line number.
    if (const auto result = document_.load_buffer(text_.data(), text_.size()); !result)
        throw SourceError(where(result.offset), result.description());
    index(root());
}

void Drawing::index(pugi::xml_node element)
{
    if (const auto id = element.attribute("id"))
        elements_.emplace(id.value(), element);
    if (element.name() == std::string_view("style"))
        blaming([&] { return where(element); }, [&] { readPalette(element.text().get(), palette_); });
    for (const pugi::xml_node child : element.children())
        index(child);
}

pugi::xml_node Drawing::find(std::string_view id) const
{
    const auto found = elements_.find(id);
    return found == elements_.end() ? pugi::xml_node() : found->second;
}

std::string Drawing::where(std::ptrdiff_t offset) const
{
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return fmt::format("{}:{}", path_.string(), 1 + std::count(text_.begin(), end, '\n'));
}

// patterns_ is declared last in the class because open() needs the mutex and the table to exist
// already. It is null if there is no pattern file.
Drawings::Drawings(fs::path artRoot)
    : artRoot_(std::move(artRoot)), paletteFile_(artRoot_ / "common/palette.css"),
      patterns_(open(artRoot_ / "common/patterns.svg"))
{
    blaming([&] { return paletteFile_.string(); }, [&] { readPalette(readFile(paletteFile_), palette_); });
}

const Drawing* Drawings::open(const fs::path& path)
{
    const std::scoped_lock lock(mutex_);
    // This adds an entry even for a missing file, which is how consulted() comes to list it. A
    // null entry is tried again at the next request. The lock is held while parsing, so two
    // threads cannot load the same file twice.
    auto& drawing = opened_[path];
    if (!drawing && fs::exists(path))
        drawing = std::make_unique<Drawing>(path, readFile(path));
    return drawing.get();
}

Piece Drawings::find(std::string_view reference, const Drawing* current, std::vector<fs::path> folders)
{
    const auto hash = reference.find('#');
    if (const std::string file(reference.substr(0, hash)); !file.empty()) {
        folders.push_back(artRoot_);
        // A reference that names a file must not fall back on the current drawing. The first
        // folder that has the file wins.
        current = nullptr;
        for (auto folder = folders.begin(); !current && folder != folders.end(); ++folder)
            current = open((*folder / (file.ends_with(".svg") ? file : file + ".svg")).lexically_normal());
        if (!current)
            fail("there is no drawing '{}'", file);
    }
    if (!current)
        fail("no drawing is named for '{}'; give a file, or from=", reference);
    const pugi::xml_node element = hash == reference.npos ? current->root() : current->find(reference.substr(hash + 1));
    if (!element)
        fail("{} has no '{}'", current->path().filename().string(), reference.substr(hash));
    return {current, element};
}

Piece Drawings::findPattern(std::string_view id, const Drawing& drawing) const
{
    for (const Drawing* source : {&drawing, patterns_})
        if (source && source->find(id).name() == std::string_view("pattern"))
            return {source, source->find(id)};
    return {};
}

const Colour* Drawings::findColour(std::string_view name, const Drawing* drawing) const
{
    for (const Palette* palette : {drawing ? &drawing->palette() : &palette_, &palette_})
        if (const auto found = palette->find(name); found != palette->end())
            return &found->second;
    return nullptr;
}

std::set<fs::path> Drawings::consulted() const
{
    const std::scoped_lock lock(mutex_);
    // The palette is read without open(), so it has to be added by hand.
    std::set<fs::path> files{paletteFile_};
    for (const auto& [path, drawing] : opened_)
        files.insert(path);
    return files;
}

} // namespace bake
