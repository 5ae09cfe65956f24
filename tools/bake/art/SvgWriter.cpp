/*
 * Stores shared SVG definitions under short ids and assembles the final document. Clips, masks and
 * filters all go through `define`, which returns the id that their attributes refer to. The
 * document is put together from what has been gathered so far, so it must be asked for last.
 */
#include "art/SvgWriter.h"

namespace bake {
namespace {

/// Left to themselves, masks and filters end just outside the shapes they apply to.
constexpr std::string_view everywhere = R"(="userSpaceOnUse" x="-20000" y="-20000" width="40000" height="40000")";

} // namespace

std::string SvgWriter::define(std::string_view tag, std::string_view attributes, std::string_view content)
{
    // The key is all that follows the id, closing tag included, so equal text means an equal
    // definition. The size is read before the insertion, which numbers the ids d0, d1 and so on.
    // Attributes need a leading blank, as they directly follow the id.
    const auto [entry, isNew] = defined_.emplace(fmt::format("{}>{}</{}>", attributes, content, tag), defined_.size());
    if (isNew)
        definitions_ += fmt::format(R"(<{} id="d{}"{})", tag, entry->second, entry->first);
    return fmt::format("d{}", entry->second);
}

std::string SvgWriter::clip(std::string_view shape)
{
    return fmt::format(" clip-path=\"url(#{})\"", define("clipPath", "", shape));
}

std::string SvgWriter::mask(std::string_view whiteShapes)
{
    // `everywhere` starts with an equals sign, so the name of the units attribute must stand right
    // before it.
    return fmt::format(" mask=\"url(#{})\"", define("mask", fmt::format(" maskUnits{}", everywhere), whiteShapes));
}

std::string SvgWriter::filter(std::string_view primitives)
{
    // Filters calculate in linear RGB by default, which would shift the results of the colour
    // matrices.
    const auto attributes = fmt::format(R"( color-interpolation-filters="sRGB" filterUnits{})", everywhere);
    return fmt::format(" filter=\"url(#{})\"", define("filter", attributes, primitives));
}

std::string SvgWriter::document(double left, double top, double width, double height) const
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" font-family="Cabin" )"
                       R"(font-weight="bold" stroke-linejoin="round" stroke-linecap="round"><defs>{}</defs>{}</svg>)",
                       left, top, width, height, definitions_, body_);
}

std::string tintPrimitive(const Colour& colour, double share)
{
    // Each channel becomes c * (1 - share) + colour * share, and alpha stays: 0.4 tinted a quarter
    // of the way to 1 gives 0.3 + 0.25 = 0.55.
    return fmt::format(R"(<feColorMatrix values="{0:g} 0 0 0 {1:g} 0 {0:g} 0 0 {2:g} 0 0 {0:g} 0 {3:g} 0 0 0 1 0"/>)",
                       1 - share, colour.red * share, colour.green * share, colour.blue * share);
}

} // namespace bake
