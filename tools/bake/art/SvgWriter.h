#pragma once

#include "art/Colour.h"

#include <fmt/format.h>

#include <utility>

namespace bake {

/// Gathers the plain SVG of one frame: its shapes, and the clips, masks and filters that they refer to.
class SvgWriter {
public:
    template <class... Args>
    void write(fmt::format_string<Args...> text, Args&&... args)
    {
        fmt::format_to(std::back_inserter(body_), text, std::forward<Args>(args)...);
    }

    /// Puts what `content` writes into a group, unless that would have no attributes.
    template <class Content>
    void group(std::string_view attributes, Content content)
    {
        if (!attributes.empty())
            write("<g{}>", attributes);
        content();
        if (!attributes.empty())
            write("</g>");
    }

    /// Returns what `content` writes, in place of adding it to the picture.
    template <class Content>
    std::string capture(Content content)
    {
        std::string before = std::exchange(body_, {});
        content();
        return std::exchange(body_, std::move(before));
    }

    /// Adds a definition, once however often it is asked for, and returns its id.
    std::string define(std::string_view tag, std::string_view attributes, std::string_view content);

    // Each of these returns an attribute with its leading blank.
    std::string clip(std::string_view shape);
    std::string mask(std::string_view whiteShapes);
    std::string filter(std::string_view primitives);

    /// The finished picture, for a viewport in design units.
    std::string document(double left, double top, double width, double height) const;

private:
    std::string body_;
    std::string definitions_;
    std::map<std::string, std::size_t> defined_;
};

/// A filter primitive that moves every colour a share of the way to one.
std::string tintPrimitive(const Colour& colour, double share);

} // namespace bake
