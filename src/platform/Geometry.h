#pragma once

#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The map that applies `m` first and this one after it.
    Matrix operator*(const Matrix& m) const
    {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    /// Nothing for a map that flattens the plane.
    std::optional<Matrix> inverse() const;

    /// The larger of the two factors by which the axes are stretched.
    double magnification() const;
};

/// Grows into the smallest upright rectangle around everything that it is given.
class Extent {
public:
    void add(Point point);
    void add(const Rect& rect, const Matrix& matrix = {});

    /// Nothing until something was added.
    std::optional<Rect> rect() const;

private:
    bool empty_ = true;
    Point min_;
    Point max_;
};

} // namespace platform
