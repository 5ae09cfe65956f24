/*
 * Paints one shape as SVG text, from its outline up to its material. paintShape decides what the
 * pass calls for and hands the inside to paintFill, which picks flat paint, a line, a shaded limb
 * or full modelling by the brush's manner. Shading is built from shifted copies of the shape
 * itself, and its direction is worked out in the shape's own coordinates so that turned shapes are
 * still lit from the same side of the frame.
 */
#include "art/HouseStyle.h"

#include <algorithm>

namespace bake {
namespace {

// Of length 1, pointing right and down in SVG coordinates, so the light comes from the upper left.
constexpr Point awayFromSun{0.6, 0.8};
constexpr double highlightPerShade = 0.42;
constexpr double leastShadedThickness = 4.5; ///< In units of the frame; anything thinner would only turn muddy.

/// Small shapes are modelled in full; large ones keep a rim, so that a wall does not look like a cushion.
double shadeWidth(double thickness)
{
    // A thickness of 10 gives 2, 100 gives 10, and from 300 on the width stays at 24.
    return std::min({0.2 * thickness, 3 + 0.07 * thickness, 24.0});
}

Point shadeDirection(const Brush& brush)
{
    // The shape is painted before toFrame acts on it, so the direction is taken back through the
    // inverse. In a shape turned by 90 degrees it becomes (0.8, -0.6), which the turn brings back
    // to (0.6, 0.8).
    const Point direction = brush.toFrame.inverse().direction(awayFromSun);
    return direction / std::abs(direction);
}

std::string filled(std::string_view paint, Point shift = {})
{
    return fmt::format(R"( fill="{}" stroke="none"{})", paint, Affine::move(shift).attribute());
}

std::string stroked(std::string_view paint, double width, Point shift = {})
{
    return fmt::format(R"( fill="none" stroke="{}" stroke-width="{:g}"{})", paint, width,
                       Affine::move(shift).attribute());
}

std::string baseOf(const Brush& brush)
{
    return brush.fill.empty() ? brush.colour.hex() : brush.fill;
}

void paintLimb(SvgWriter& svg, const Shape& shape, const Brush& brush)
{
    const double width = brush.lineWidth;
    if (width * brush.toFrame.magnification() < leastShadedThickness || brush.depth == 0)
        return svg.write("{}", shape.with(stroked(baseOf(brush), width)));
    const Point away = shadeDirection(brush) * width;
    svg.write("{}", shape.with(stroked(brush.colour.toned(-1).hex(), width)));
    svg.write("{}", shape.with(stroked(baseOf(brush), 0.72 * width, -0.14 * away)));
    svg.write("{}", shape.with(stroked(brush.colour.toned(1).hex(), 0.18 * width, -0.28 * away)));
}

/// The shape is filled with shade, covered with light by a copy moved sunwards, and that again by one moved away.
void paintModelled(SvgWriter& svg, const Shape& shape, const Brush& brush)
{
    // With a thickness of 100 and a depth of 1 the shift is 10. The base then leaves 4.2 of light
    // along the sunward edge and 8 of shade along the other.
    const Point shade = shadeDirection(brush) * shadeWidth(shape.thickness) * brush.depth;
    svg.write("{}", shape.with(filled(brush.colour.toned(-1).hex())));
    svg.group(svg.clip(shape.with("")), [&] {
        svg.group(svg.clip(shape.with(Affine::move(-shade).attribute())),
                  [&] { svg.write("{}", shape.with(filled(brush.colour.toned(1).hex()))); });
        // The base reaches a little further, or a thread of light would show along the edge of the shade.
        svg.group(svg.clip(shape.with(Affine::move(-shade * 0.8).attribute())),
                  [&] { svg.write("{}", shape.with(filled(baseOf(brush), shade * highlightPerShade))); });
    });
}

void paintFill(SvgWriter& svg, const Shape& shape, const Brush& brush)
{
    // Thickness is measured in the shape's own units, so it is scaled to the frame before the
    // comparison.
    const bool modelled = (brush.manner == Manner::Solid || brush.manner == Manner::Soft) && brush.depth != 0 &&
                          shape.thickness * brush.toFrame.magnification() >= leastShadedThickness;
    if (brush.manner == Manner::Limb)
        paintLimb(svg, shape, brush);
    else if (brush.manner == Manner::Line)
        svg.write("{}", shape.with(stroked(baseOf(brush), brush.lineWidth)));
    else if (brush.manner == Manner::Shadow)
        svg.write("{}", shape.with(filled("#3a211648")));
    else if (brush.manner == Manner::Shine)
        svg.write("{}", shape.with(filled("#ffffff70")));
    else if (modelled)
        paintModelled(svg, shape, brush);
    else
        svg.write("{}", shape.with(filled(baseOf(brush))));
}

} // namespace

void paintShape(SvgWriter& svg, const Shape& shape, const Brush& brush, Pass pass)
{
    const bool isStroke = brush.manner == Manner::Limb || brush.manner == Manner::Line;
    const auto cover = [&](std::string_view paint) {
        svg.write("{}", shape.with(isStroke ? stroked(paint, brush.lineWidth) : filled(paint)));
    };
    // A silhouette is plain white, without outline, shading or material.
    if (pass == Pass::Silhouette)
        return cover("#fff");

    const bool outlined =
        brush.manner == Manner::Solid || brush.manner == Manner::Plain || brush.manner == Manner::Limb;
    // The stroke is centred on the edge and the fill later hides its inner half, hence the
    // doubling. A limb 6 wide with an outline of 2 gets a stroke of 10, which shows 2 on each
    // side.
    if (outlined && pass != Pass::Fills && brush.outlineWidth > 0)
        svg.write("{}", shape.with(stroked(brush.ink, 2 * brush.outlineWidth + (isStroke ? brush.lineWidth : 0))));
    if (pass == Pass::Outlines)
        return;
    paintFill(svg, shape, brush);
    // Laid over the finished shading, as a stroke for lines and limbs so that the pattern stays on
    // the line.
    if (!brush.material.empty())
        cover(fmt::format("url(#{})", brush.material));
}

} // namespace bake
