/*
 * Turns the placement options of a line, at one moment, into a transform, clip shapes and a chain
 * of SVG filter primitives. The three results are independent of each other and are returned as
 * values or text for the caller to apply. Options that are absent fall back to values that change
 * nothing.
 */
#include "art/Placement.h"

#include <algorithm>

namespace bake {
namespace {

std::string rectangle(double x, double y, double width, double height, double radius = 0)
{
    // The renderer takes a clip without area for no clip at all.
    constexpr double least = 1e-3;
    return fmt::format(R"(<rect x="{:g}" y="{:g}" width="{:g}" height="{:g}" rx="{:g}"/>)", x, y,
                       std::max(width, least), std::max(height, least), radius);
}

/// Puts a blurred silhouette behind the picture. Its alpha is multiplied by `gain` and then lowered by `cut`.
std::string backing(const Colour& colour, double blur, double gain, double cut, Point shift = {})
{
    // The first offset moves nothing and only names the picture so far "front", to be laid over
    // its silhouette at the end. A later backing names it anew, so its silhouette includes the
    // earlier backings.
    return fmt::format(
        R"(<feOffset result="front"/><feGaussianBlur stdDeviation="{:g}"/><feOffset dx="{:g}" dy="{:g}"/>)"
        R"(<feColorMatrix values="0 0 0 0 {:g} 0 0 0 0 {:g} 0 0 0 0 {:g} 0 0 0 {:g} {:g}"/>)"
        R"(<feComposite in="front"/>)",
        blur, shift.real(), shift.imag(), colour.red, colour.green, colour.blue, gain, -cut);
}

} // namespace

bool isPlacementOption(std::string_view name)
{
    return isOneOf(name, {"at",   "x",    "y",      "rotate", "scale",   "about", "opacity", "blend",
                          "tint", "grey", "bright", "blur",   "outline", "glow",  "drop",    "clip",
                          "bar",  "box",  "toward", "ring",   "centre",  "wrap",  "ease",    "during"});
}

bool namesPiece(std::string_view clip)
{
    // An empty text counts as a piece too, which lets `clips` treat an absent `clip` as one
    // without numbers.
    return clip.find(',') == clip.npos;
}

Affine Placement::transform() const
{
    const Point scale = numbers_.pair("scale", {1, 1});
    // Applied from right to left: the `about` point goes to the origin, is scaled and turned
    // there, and ends at `at` plus x and y. With about=10,0, scale 2 and at=100,50, the point 10,0
    // lands on 100,50 and 15,0 on 110,50.
    return Affine::move(numbers_.pair("at") + Point(numbers_.one("x", 0), numbers_.one("y", 0))) *
           Affine::turn(numbers_.one("rotate", 0)) * Affine::scale(scale.real(), scale.imag()) *
           Affine::move(-numbers_.pair("about"));
}

std::vector<std::string> Placement::clips() const
{
    std::vector<std::string> shapes;
    if (!namesPiece(line_.option("clip").value_or(""))) {
        const auto v = numbers_.list("clip", 3, 5);
        // Three numbers are a circle, drawn as a square with fully rounded corners: 50,50,20
        // becomes a square at 30,30 with side 40 and radius 20. A fifth number rounds the corners
        // of a rectangle.
        shapes.push_back(v.size() == 3 ? rectangle(v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2], v[2])
                                       : rectangle(v[0], v[1], v[2], v[3], v.size() == 5 ? v[4] : 0));
    }
    if (line_.option("bar"))
        shapes.push_back(bar());
    // From a whole turn on, in either direction, there is nothing to cut away.
    if (line_.option("ring") && std::abs(numbers_.one("ring", 0)) < 1)
        shapes.push_back(ring());
    return shapes;
}

std::string Placement::bar() const
{
    const auto box = numbers_.list("box", 4, 4);
    if (box.empty())
        fail("'bar' needs a box=x,y,w,h");
    const std::string toward = line_.option("toward").value_or("right");
    if (!isOneOf(toward, {"left", "right", "up", "down"}))
        fail("'{}' is not a direction", toward);
    const double share = std::clamp(numbers_.one("bar", 0), 0.0, 1.0);
    const bool upright = toward == "up" || toward == "down";
    const double width = box[2] * (upright ? 1 : share);
    const double height = box[3] * (upright ? share : 1);
    // The bar grows towards the named side, so for left and up its origin moves instead of its far
    // edge. A box=10,20,100,8 with bar=0.25 toward left gives width 25 at x = 10 + 75 = 85.
    return rectangle(box[0] + (toward == "left" ? box[2] - width : 0), box[1] + (toward == "up" ? box[3] - height : 0),
                     width, height);
}

std::string Placement::ring() const
{
    // A sector from the centre, starting straight up; 0.25 sweeps clockwise to the right and a
    // negative share runs the other way. Its steps are at most 45 degrees, so the straight edges
    // stay about 3780 units from the centre, and only the two sides of the sector should cross the
    // picture.
    constexpr double reach = 4096;
    constexpr int corners = 8;
    const Point centre = numbers_.pair("centre");
    const double sweep = numbers_.one("ring", 0) * 360;
    std::string points = fmt::format("{:g},{:g}", centre.real(), centre.imag());
    for (int corner = 0; corner <= corners; ++corner) {
        const Point point = centre + std::polar(reach, (sweep * corner / corners - 90) * degree);
        points += fmt::format(" {:g},{:g}", point.real(), point.imag());
    }
    return fmt::format(R"(<polygon points="{}"/>)", points);
}

std::string Placement::effects(const std::function<Colour(std::string_view)>& colourOf) const
{
    // Each primitive works on the result of the one before, so the order matters: colours change
    // first, then the blur, and the backings come last so that they keep their own colours.
    std::string primitives;
    const auto withColour = [&](std::string_view option, auto primitive) {
        if (const auto text = line_.option(option)) {
            const auto values = split(*text, ",");
            if (values.size() != 2)
                fail("'{}' takes a colour and a number", option);
            // The amount may be a curve. At zero or below the effect is left out entirely, and its
            // colour is not looked up.
            if (const double amount = curveAt(values[1], time_); amount > 0)
                primitives += primitive(colourOf(values[0]), amount);
        }
    };

    if (const double grey = numbers_.one("grey", 0); grey > 0)
        primitives += fmt::format(R"(<feColorMatrix type="saturate" values="{:g}"/>)", std::max(0.0, 1 - grey));
    if (const double bright = numbers_.one("bright", 1); bright != 1)
        primitives += fmt::format(R"(<feColorMatrix values="{0} 0 0 0 0 0 {0} 0 0 0 0 0 {0} 0 0 0 0 0 1 0"/>)", bright);
    withColour("tint", tintPrimitive);
    if (const double blur = numbers_.one("blur", 0); blur > 0)
        primitives += fmt::format(R"(<feGaussianBlur stdDeviation="{:g}"/>)", blur);
    // A blur cut off sharply grows a silhouette with round corners.
    withColour("outline", [](const Colour& colour, double width) { return backing(colour, width / 1.4, 10, 0.3); });
    withColour("glow", [](const Colour& colour, double radius) { return backing(colour, radius / 2, 1.7, 0); });
    if (const auto drop = numbers_.list("drop", 3, 3); !drop.empty())
        primitives += backing(colourOf("#24130c"), drop[2], 0.5, 0, {drop[0], drop[1]});
    return primitives;
}

} // namespace bake
