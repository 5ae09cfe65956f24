#pragma once

#include <pugixml.hpp>

#include <complex>
#include <numbers>
#include <string>
#include <string_view>

namespace bake {

/// x is the real part and y the imaginary one, which makes turning a multiplication.
using Point = std::complex<double>;

inline constexpr double degree = std::numbers::pi / 180;

/// A transform of the plane, with the six numbers of an SVG matrix.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine move(Point by) { return {.e = by.real(), .f = by.imag()}; }
    static Affine scale(double x, double y) { return {.a = x, .d = y}; }
    static Affine turn(double degrees);
    static Affine skew(double degrees) { return {.c = std::tan(degrees * degree)}; }
    /// Reads the value of an SVG `transform` attribute.
    static Affine parse(std::string_view text);

    Affine operator*(const Affine& inner) const;
    Point operator*(Point point) const { return direction(point) + Point(e, f); }
    bool operator==(const Affine&) const = default;
    Point direction(Point vector) const;
    Affine about(Point pivot) const { return move(pivot) * *this * move(-pivot); }
    Affine inverse() const;
    /// By how much lengths grow, on average.
    double magnification() const { return std::sqrt(std::abs(a * d - b * c)); }
    /// An SVG attribute with its leading blank, or nothing for the identity.
    std::string attribute() const;
};

/// Roughly the lesser of the width and the height of an SVG shape.
double thicknessOf(pugi::xml_node shape);

/// The path data that lies `share` of the way between two with the same commands.
std::string blendPaths(std::string_view from, std::string_view to, double share);

} // namespace bake
