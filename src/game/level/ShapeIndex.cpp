#include "game/level/ShapeIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// From the lowest to the highest coordinate on one axis that either way of testing a shape may use: its edges, and
/// for a circle, its centre plus and minus its radius. Where any of them is not a number, neither is the extent: a
/// test of overlap passes over such an edge of a shot, so nothing tells where the shot may hit.
std::pair<double, double> extentOf(const PlacedShape& shape, double edge, double otherEdge, double centre)
{
    std::pair<double, double> extent = std::minmax(edge, otherEdge);
    if (shape.isCircle) {
        extent.first = std::min(extent.first, centre - std::abs(shape.radius));
        extent.second = std::max(extent.second, centre + std::abs(shape.radius));
    }
    const bool unknown =
        std::isnan(edge) || std::isnan(otherEdge) || (shape.isCircle && std::isnan(centre + shape.radius));
    return unknown ? std::pair(notANumber, notANumber) : extent;
}

std::pair<double, double> spanOf(const PlacedShape& shape)
{
    return extentOf(shape, shape.left, shape.right, shape.centre.x);
}

constexpr double unbounded = std::numeric_limits<double>::infinity();

/// From the highest to the lowest point; everything, where that is not known or not finite.
std::pair<double, double> heightOf(const PlacedShape& shape)
{
    const auto [top, bottom] = extentOf(shape, shape.top, shape.bottom, shape.centre.y);
    if (!std::isfinite(top) || !std::isfinite(bottom))
        return {-unbounded, unbounded};
    return {top, bottom};
}

bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

/// Far wider than any rounding in the tests of overlap, so that shapes that just meet are still looked at.
double slack(double magnitude)
{
    return 1e-9 * (1 + magnitude);
}

} // namespace

void ShapeIndex::build(const std::vector<PlacedShape>& shapes)
{
    shapes_ = &shapes;
    byLeft_.clear();
    unplaced_.clear();
    widest_ = farthest_ = farthestUp_ = 0;
    for (std::uint32_t i = 0; i < shapes.size(); ++i) {
        const auto [left, right] = spanOf(shapes[i]);
        if (!finite(left, right)) {
            unplaced_.push_back(i);
            continue;
        }
        const auto [top, bottom] = heightOf(shapes[i]);
        byLeft_.push_back({left, right, top, bottom, i});
        widest_ = std::max(widest_, right - left);
        farthest_ = std::max({farthest_, std::abs(left), std::abs(right)});
        if (top != -unbounded)
            farthestUp_ = std::max({farthestUp_, std::abs(top), std::abs(bottom)});
    }
    // A crowd that came on from one side and keeps its order is often listed from left to right already.
    if (!std::ranges::is_sorted(byLeft_, {}, &Span::left))
        std::ranges::sort(byLeft_, {}, &Span::left);
}

std::optional<std::size_t> ShapeIndex::firstHit(const PlacedShape& shot,
                                                const std::function<bool(std::size_t)>& counts) const
{
    std::optional<std::size_t> first;
    const auto consider = [&](std::size_t i) {
        if ((!first || i < *first) && (*shapes_)[i].overlaps(shot) && counts(i))
            first = i;
    };
    const auto [left, right] = spanOf(shot);
    if (!finite(left, right)) {
        for (std::size_t i = 0; i < shapes_->size(); ++i)
            consider(i);
        return first;
    }
    const double margin = slack(farthest_ + widest_ + std::max(std::abs(left), std::abs(right)));
    auto [top, bottom] = heightOf(shot);
    const double upMargin = slack(farthestUp_ + std::max(std::abs(top), std::abs(bottom)));
    top -= upMargin;
    bottom += upMargin;
    // No shape that starts farther left than the widest one is wide can reach the shot.
    auto span = std::ranges::lower_bound(byLeft_, left - widest_ - margin, {}, &Span::left);
    for (; span != byLeft_.end() && span->left <= right + margin; ++span)
        if (span->right >= left - margin && span->bottom >= top && span->top <= bottom)
            consider(span->index);
    for (const std::uint32_t i : unplaced_)
        consider(i);
    return first;
}
