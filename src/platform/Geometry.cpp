/*
 * Inverts and measures affine maps, and gathers points into a bounding rectangle held as two
 * corners.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<Matrix> Matrix::inverse() const
{
    const double det = a * d - b * c;
    // Zero, subnormal, infinite and NaN determinants are all turned away before the divisions.
    if (!std::isnormal(det))
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Matrix::magnification() const
{
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

void Extent::add(Point point)
{
    // The first point sets both corners, so the default (0, 0) never counts.
    min_ = empty_ ? point : Point{std::min(min_.x, point.x), std::min(min_.y, point.y)};
    max_ = empty_ ? point : Point{std::max(max_.x, point.x), std::max(max_.y, point.y)};
    empty_ = false;
}

void Extent::add(const Rect& rect, const Matrix& matrix)
{
    // A rotation can make any corner the outermost, so all four go in.
    for (const double x : {rect.x, rect.right()}) {
        for (const double y : {rect.y, rect.bottom()})
            add(matrix * Point{x, y});
    }
}

std::optional<Rect> Extent::rect() const
{
    if (empty_)
        return std::nullopt;
    return Rect{min_.x, min_.y, max_.x - min_.x, max_.y - min_.y};
}

} // namespace platform
