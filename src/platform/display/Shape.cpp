/*
 * Draws boxes, circles and triangles by computing how far each pixel lies from their edges. Adding
 * or clearing figures and changing the shadow invalidate raster_, and paint then has it call
 * colorAt for the pixels of a new picture. colorAt lays the shadow first and then the figures in
 * the order in which they were added, each with its outline. pick uses the same distances for the
 * mouse, after asking the children, which are painted on top.
 */
#include "platform/display/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr double outlineWidth = 1;

/// A premultiplied colour with channels from 0 to 255, built up by laying one paint over another.
class Paint {
public:
    void cover(Color color, double alpha)
    {
        // The paint itself has alpha 255, so mixing all four channels alike keeps the result
        // premultiplied. White at 0.5 over nothing gives 127.5 in each, and a second layer gives
        // 191.25.
        const double source[] = {double((color >> 16) & 255), double((color >> 8) & 255), double(color & 255), 255};
        alpha = std::clamp(alpha, 0.0, 1.0);
        for (std::size_t i = 0; i < channels_.size(); ++i)
            channels_[i] += (source[i] - channels_[i]) * alpha;
    }

    Rgba rgba() const
    {
        const auto byte = [&](int i) { return static_cast<std::uint8_t>(std::lround(channels_[i])); };
        return {byte(0), byte(1), byte(2), byte(3)};
    }

private:
    std::array<double, 4> channels_{};
};

/// How much of a spot is inside an edge that is `distance` away and `softness` wide.
double coverage(double distance, double softness)
{
    // Gives 0.5 on the edge itself. With a softness of 2 it is 1 from a distance of -1 inwards and
    // 0 from 1 outwards; the softness must be above zero.
    return std::clamp(0.5 - distance / softness, 0.0, 1.0);
}

// The sign tells on which side of the line through from and to the point lies. Divided by the
// length between them, the result is the distance from that line.
double cross(Point from, Point to, Point point)
{
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

} // namespace

Rect Shape::Figure::bounds() const
{
    if (const Box* box = std::get_if<Box>(&form))
        return box->rect;
    Extent extent;
    for (const Point corner : std::get<Triangle>(form))
        extent.add(corner);
    return *extent.rect();
}

// Negative inside, zero on the edge and positive outside, in the units of the shape.
double Shape::Figure::distance(Point point) const
{
    if (const Box* box = std::get_if<Box>(&form)) {
        // Measuring from a core shrunk by the radius, and then taking the radius off, rounds the
        // corners. For a box from 0 to 10 with radius 2, the point 11, 5 is 3 from the core and so
        // 1 from the edge.
        const Rect core = box->rect.grown(-box->radius);
        const double dx = std::max(core.x - point.x, point.x - core.right());
        const double dy = std::max(core.y - point.y, point.y - core.bottom());
        return (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy)) - box->radius;
    }
    const Triangle& corners = std::get<Triangle>(form);
    // Makes outside positive whichever way round the corners were given.
    const double outward = cross(corners[0], corners[1], corners[2]) > 0 ? -1 : 1;
    double farthest = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % corners.size()];
        // Inside, all three distances are negative and the nearest edge wins. Past a corner this
        // is less than the true distance, so outlines keep their points.
        farthest = std::max(farthest, outward * cross(from, to, point) / std::hypot(to.x - from.x, to.y - from.y));
    }
    return farthest;
}

void Shape::addRect(const Rect& rect, const Fill& fill)
{
    addRoundedRect(rect, 0, fill);
}

void Shape::addRoundedRect(const Rect& rect, double cornerSize, const Fill& fill)
{
    Extent extent;
    extent.add(rect);
    const Rect upright = *extent.rect();
    // The corner size is a diameter, limited by the shorter side: 50 on a box of 100 by 20 gives a
    // radius of 10. A negative size gives square corners.
    add({Box{upright, std::max(0.0, std::min({cornerSize, upright.width, upright.height}) / 2)}, fill});
}

void Shape::addCircle(Point centre, double radius, const Fill& fill)
{
    // A square whose corner size equals its side is a circle.
    addRoundedRect(Rect{centre.x, centre.y}.grown(radius), 2 * radius, fill);
}

void Shape::addTriangle(Point a, Point b, Point c, const Fill& fill)
{
    // Corners on one line enclose nothing, and two equal ones would make distance divide by zero.
    if (cross(a, b, c) != 0)
        add({Triangle{a, b, c}, fill});
}

void Shape::add(const Figure& figure)
{
    figures_.push_back(figure);
    raster_.invalidate();
}

void Shape::clear()
{
    figures_.clear();
    raster_.invalidate();
}

void Shape::setDropShadow(std::optional<DropShadow> shadow)
{
    shadow_ = shadow;
    raster_.invalidate();
}

void Shape::measure(Extent& extent, const Matrix& matrix) const
{
    // Only the forms count towards the size; outlines and the shadow reach beyond it.
    for (const Figure& figure : figures_)
        extent.add(figure.bounds(), matrix);
    Container::measure(extent, matrix);
}

void Shape::paint(Renderer& renderer, const DrawState& state)
{
    // An offset of 3, 4 with a blur of 2 reaches 7 units, and the outline adds 1, so each figure
    // gets a margin of 8.
    const double shadowReach = shadow_ ? std::hypot(shadow_->offset.x, shadow_->offset.y) + shadow_->blur : 0;
    Extent extent;
    for (const Figure& figure : figures_)
        extent.add(figure.bounds().grown(std::ceil(outlineWidth + shadowReach)));

    raster_.draw(renderer, state, extent.rect().value_or(Rect{}), 0xFFFFFF,
                 [this](Pixels& pixels, Point origin, double scale) {
                     for (int row = 0; row < pixels.height; ++row) {
                         for (int column = 0; column < pixels.width; ++column) {
                             // Samples the centre of the pixel: at scale 2, column 0 lies 0.25
                             // units right of the origin.
                             const Point point{origin.x + (column + 0.5) / scale, origin.y + (row + 0.5) / scale};
                             pixels.at(column, row) = colorAt(point, scale);
                         }
                     }
                 });
    Container::paint(renderer, state);
}

Rgba Shape::colorAt(Point point, double scale) const
{
    // One screen pixel in units, which keeps edges equally soft at every scale.
    const double pixel = 1 / scale;
    Paint paint;
    if (shadow_) {
        // What shades this point lies back by the offset.
        const Point caster{point.x - shadow_->offset.x, point.y - shadow_->offset.y};
        double shade = 0;
        double hidden = 0; // Left out under the figures, where it would turn a translucent one grey.
        for (const Figure& figure : figures_) {
            // Taking the maximum keeps overlapping figures from casting a darker shadow together.
            shade = std::max(shade, figure.fill.alpha * coverage(figure.distance(caster), pixel + 2 * shadow_->blur));
            hidden = std::max(hidden, coverage(figure.distance(point), pixel));
        }
        paint.cover(shadow_->color, shadow_->alpha * shade * (1 - hidden));
    }
    for (const Figure& figure : figures_) {
        const double distance = figure.distance(point);
        paint.cover(figure.fill.color, figure.fill.alpha * coverage(distance, pixel));
        // The absolute distance makes a band centred on the edge, half inside and half outside. It
        // takes no account of the alpha of the fill, and later figures can cover it.
        if (figure.fill.outline)
            paint.cover(*figure.fill.outline, coverage(std::abs(distance) - outlineWidth / 2, pixel));
    }
    return paint.rgba();
}

DisplayObject* Shape::pick(Point local)
{
    if (DisplayObject* child = Container::pick(local))
        return child;
    // The bounds are a cheap first test. The edge itself counts as inside, the shadow does not.
    const auto holdsPoint = [&](const Figure& f) { return f.bounds().contains(local) && f.distance(local) <= 0; };
    return std::ranges::any_of(figures_, holdsPoint) ? this : nullptr;
}

} // namespace platform
