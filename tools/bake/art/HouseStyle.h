#pragma once

#include "art/Geometry.h"
#include "art/SvgWriter.h"

namespace bake {

enum class Manner { Solid, Flat, Plain, Soft, Line, Limb, Shadow, Shine };

/// Shapes that share one outline are gone through twice: all outlines first, then all the rest.
enum class Pass { Whole, Outlines, Fills, Silhouette };

struct Shape {
    std::string tag;
    std::string geometry; ///< Its attributes, without paint or transform.
    std::string content;
    double thickness = 0;

    std::string with(std::string_view paint) const
    {
        return fmt::format("<{0}{1}{2}>{3}</{0}>", tag, geometry, paint, content);
    }
};

struct Brush {
    Manner manner = Manner::Solid;
    Colour colour;
    std::string fill;     ///< Takes the place of the base colour if given.
    std::string ink;      ///< The paint of the outline.
    std::string material; ///< The id of a pattern to lay on top.
    double outlineWidth = 0;
    double lineWidth = 0;
    double depth = 1;
    Affine toFrame; ///< Tells from which side the shape is lit.
};

/// Draws a shape in the look of the game: outline, base colour, one shade and one highlight.
void paintShape(SvgWriter& svg, const Shape& shape, const Brush& brush, Pass pass);

} // namespace bake
