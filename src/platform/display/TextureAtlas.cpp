/*
 * Reads an XML description into a sorted map of named frames, checking each rectangle against the
 * texture and against its untrimmed size. The first bad frame ends parsing with a failure, so no
 * partly filled atlas gets out. Lookups by name and by prefix both rest on the order of the map.
 */
#include "platform/display/TextureAtlas.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace platform {

namespace {

bool liesWithin(const Rect& rect, double width, double height)
{
    return rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.right() <= width &&
           rect.bottom() <= height;
}

} // namespace

Result<TextureAtlas> TextureAtlas::parse(std::shared_ptr<Texture> texture, std::string_view description)
{
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(description.data(), description.size()); !parsed)
        return Failure{fmt::format("atlas description: {} at offset {}", parsed.description(), parsed.offset)};
    const pugi::xml_node root = document.child("atlas");
    if (!root)
        return Failure{"atlas description: no atlas element"};

    TextureAtlas atlas;
    for (const pugi::xml_node frame : root.children("frame")) {
        const auto number = [&](const char* name, double otherwise) {
            return frame.attribute(name).as_double(otherwise);
        };
        const std::string name = frame.attribute("name").value();
        // A missing position means 0, but a missing width or height becomes -1 and fails the check
        // below.
        const Rect region{number("x", 0), number("y", 0), number("width", -1), number("height", -1)};
        const Point trim{number("trimX", 0), number("trimY", 0)};
        // Without a full size the frame counts as untrimmed. A trimX of 5 with a width of 20 and
        // no fullWidth therefore fails, since 25 exceeds 20.
        const double fullWidth = number("fullWidth", region.width);
        const double fullHeight = number("fullHeight", region.height);
        if (!liesWithin(region, texture->pixelWidth(), texture->pixelHeight()))
            return Failure{fmt::format("frame {} lies outside its texture", name)};
        if (!liesWithin({trim.x, trim.y, region.width, region.height}, fullWidth, fullHeight))
            return Failure{fmt::format("frame {} lies outside its untrimmed size", name)};
        // Of several frames with the same name the first one stays.
        atlas.frames_.try_emplace(name, texture, region, trim, fullWidth, fullHeight);
    }
    // Moved only after the loop, because each frame is built from the pointer.
    atlas.texture_ = std::move(texture);
    return atlas;
}

const TextureFrame* TextureAtlas::find(std::string_view name) const
{
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : &found->second;
}

std::vector<TextureFrame> TextureAtlas::framesWithPrefix(std::string_view prefix) const
{
    std::vector<TextureFrame> found;
    // Names with a common prefix lie next to each other, so the walk ends at the first one without
    // it. The order is by character: "walk10" comes before "walk2".
    for (auto frame = frames_.lower_bound(prefix); frame != frames_.end() && frame->first.starts_with(prefix); ++frame)
        found.push_back(frame->second);
    return found;
}

} // namespace platform
