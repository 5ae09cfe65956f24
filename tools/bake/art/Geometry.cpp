/*
 * Provides the plane geometry for SVG shapes: transforms, an estimate of how thick a shape is, and
 * blending between two paths. Transforms compose like matrices, the right one acting first.
 * Thickness comes straight from the attributes of simple shapes; other shapes are walked as path
 * data, with a pen moving from segment to segment and a few points of each gathered in a bounding
 * box.
 */
#include "art/Geometry.h"

#include "art/Text.h"

#include <algorithm>
#include <limits>

namespace bake {
namespace {

class Bounds {
public:
    void add(Point point)
    {
        low_ = {std::min(low_.real(), point.real()), std::min(low_.imag(), point.imag())};
        high_ = {std::max(high_.real(), point.real()), std::max(high_.imag(), point.imag())};
    }
    // Without any points the box is still inside out, its difference is negative, and the result
    // is 0.
    double thickness() const { return std::max(0.0, std::min((high_ - low_).real(), (high_ - low_).imag())); }

private:
    static constexpr double far = std::numeric_limits<float>::max();
    Point low_{far, far};
    Point high_{-far, -far};
};

/// The point of an arc that lies furthest from its chord, taking the arc as round.
Point arcApex(Point from, Point to, double radius, bool large, bool clockwise)
{
    const double halfChord = std::abs(to - from) / 2;
    if (halfChord == 0)
        return from;
    // A radius too short to span the chord is raised to half of it, which also keeps the root
    // below from going negative.
    radius = std::max(radius, halfChord);
    // For a chord of 6 and a radius of 5 the root is 4, so the small arc rises 1 above the chord
    // and the large one 9.
    const double height = radius + (large ? 1 : -1) * std::sqrt(radius * radius - halfChord * halfChord);
    return (from + to) / 2.0 + (to - from) / (2 * halfChord) * Point(0, clockwise ? -height : height);
}

/// Adds one segment to the bounds and returns its end. Control points count half, as a curve stays short of them.
Point addSegment(Bounds& bounds, char command, const double* v, std::size_t count, Point pen)
{
    const Point base = std::islower(command) ? pen : Point();
    const int kind = std::tolower(command);
    if (kind == 'h')
        return {base.real() + v[0], pen.imag()};
    if (kind == 'v')
        return {pen.real(), base.imag() + v[0]};
    // The last two numbers are the end point, which the caller adds to the bounds. For an arc the
    // numbers before it are two radii, a rotation, the large flag and the sweep flag; the rotation
    // is left out of the estimate.
    const Point end = base + Point(v[count - 2], v[count - 1]);
    if (kind == 'a')
        bounds.add(arcApex(pen, end, std::min(v[0], v[1]), v[3] != 0, v[4] != 0));
    else
        for (std::size_t i = 0; i + 2 < count; i += 2)
            bounds.add((base + Point(v[i], v[i + 1])) * 0.6 + (pen + end) * 0.2);
    return end;
}

double pathThickness(std::string_view data)
{
    constexpr std::string_view commands = "MmLlHhVvCcSsQqTtAaZz";
    constexpr std::size_t argumentCounts[] = {2, 2, 1, 1, 6, 4, 4, 2, 7, 0};
    Bounds bounds;
    Point pen, start;
    for (auto at = data.find_first_of(commands); at != data.npos;) {
        const char command = data[at];
        const auto next = data.find_first_of(commands, at + 1);
        const auto values = numbersIn(data.substr(at + 1, next - at - 1));
        // Both cases of a letter share one count, hence the halving: `C` is at index 8 and takes
        // entry 4, which is 6.
        const std::size_t count = argumentCounts[commands.find(command) / 2];
        if (count == 0)
            pen = start;
        // One letter may be followed by several groups of numbers, each a segment; an incomplete
        // group at the end is ignored.
        for (std::size_t i = 0; count > 0 && i + count <= values.size(); i += count) {
            pen = addSegment(bounds, command, &values[i], count, pen);
            bounds.add(pen);
            // Later pairs after a move are lines, so just the first sets the point to which `z`
            // returns.
            if (i == 0 && std::tolower(command) == 'm')
                start = pen;
        }
        at = next;
    }
    return bounds.thickness();
}

Affine transformStep(std::string_view name, std::vector<double> v)
{
    const std::size_t given = v.size();
    // Numbers left out become 0, which suits `translate(5)` and a `rotate` without a pivot. A
    // `scale` with one number needs `given` to tell a missing second from a zero.
    v.resize(6);
    if (name == "translate")
        return Affine::move({v[0], v[1]});
    if (name == "scale")
        return Affine::scale(v[0], given > 1 ? v[1] : v[0]);
    if (name == "rotate")
        return Affine::turn(v[0]).about({v[1], v[2]});
    if (name == "skewX")
        return Affine::skew(v[0]);
    if (name == "skewY")
        return {.b = std::tan(v[0] * degree)};
    if (name == "matrix")
        return {v[0], v[1], v[2], v[3], v[4], v[5]};
    fail("'{}' is not a transform", name);
}

} // namespace

Affine Affine::turn(double degrees)
{
    const Point unit = std::polar(1.0, degrees * degree);
    return {unit.real(), unit.imag(), -unit.imag(), unit.real()};
}

Affine Affine::parse(std::string_view text)
{
    Affine whole;
    for (const std::string& step : split(trim(text), ")")) {
        const auto bracket = step.find('(');
        const auto names = split(step.substr(0, bracket), ", \t\r\n");
        if (bracket == step.npos || names.size() != 1)
            fail("'{}' is not a transform", text);
        // The step written last acts on a point first: `translate(10) scale(2)` takes x = 1 to 12.
        whole = whole * transformStep(names.front(), numbersIn(step.substr(bracket)));
    }
    return whole;
}

Affine Affine::operator*(const Affine& inner) const
{
    const Point x = direction({inner.a, inner.b});
    const Point y = direction({inner.c, inner.d});
    const Point origin = *this * Point(inner.e, inner.f);
    return {x.real(), x.imag(), y.real(), y.imag(), origin.real(), origin.imag()};
}

// Leaves out the translation, as a direction has no place.
Point Affine::direction(Point vector) const
{
    return Point(a, b) * vector.real() + Point(c, d) * vector.imag();
}

// Undoes the move first and then the rest. The transform must not flatten the plane: with a scale
// of 0 the area is 0 and there is no inverse.
Affine Affine::inverse() const
{
    const double area = a * d - b * c;
    return Affine{d / area, -b / area, -c / area, a / area} * move({-e, -f});
}

std::string Affine::attribute() const
{
    if (*this == Affine{})
        return "";
    return fmt::format(R"svg( transform="matrix({:g} {:g} {:g} {:g} {:g} {:g})")svg", a, b, c, d, e, f);
}

double thicknessOf(pugi::xml_node shape)
{
    const std::string_view kind = shape.name();
    const auto length = [&](const char* name) { return shape.attribute(name).as_double(); };
    if (kind == "circle")
        return 2 * length("r");
    if (kind == "ellipse")
        return 2 * std::min(length("rx"), length("ry"));
    if (kind == "rect")
        return std::min(length("width"), length("height"));
    // Behind an `M`, the pairs of a point list read as one move followed by lines.
    if (const auto points = shape.attribute("points"))
        return pathThickness(std::string("M") + points.value());
    return pathThickness(shape.attribute("d").value());
}

// Letters and separators are taken from `from`; `to` gives numbers alone, matched by position.
// Half way between `M0 0L10 0` and `M0 10L20 0` the numbers are 0, 5, 15 and 0. The counts must
// agree, as each number in `from` uses up one goal.
std::string blendPaths(std::string_view from, std::string_view to, double share)
{
    const auto goals = numbersIn(to);
    if (goals.size() != numbersIn(from).size())
        fail("data-morph has {} numbers and d has {}", goals.size(), numbersIn(from).size());
    std::string blend;
    for (auto goal = goals.begin(); !from.empty();) {
        if (const auto number = takeNumber(from)) {
            blend += fmt::format(" {:g}", std::lerp(*number, *goal++, share));
        } else {
            blend += from.front();
            from.remove_prefix(1);
        }
    }
    return blend;
}

} // namespace bake
