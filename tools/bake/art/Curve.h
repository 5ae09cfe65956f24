#pragma once

#include "art/Description.h"
#include "art/Geometry.h"

namespace bake {

/// Bends a time from 0 to 1.
using Ease = double (*)(double);

/// Null if there is no ease of that name.
Ease findEase(std::string_view name);

/// The value of a number, or of a curve such as "0>1>0", at a time from 0 to 1.
double curveAt(std::string_view curve, double time);

/// Reads the numbers of a line's options as they are at one moment.
class Numbers {
public:
    Numbers(const Line& line, double time) : line_(line), time_(time) {}

    /// Empty if the option is not given; otherwise it must have from `least` to `most` values.
    std::vector<double> list(std::string_view option, std::size_t least, std::size_t most) const;
    double one(std::string_view option, double otherwise) const;
    /// A single value stands for both coordinates.
    Point pair(std::string_view option, Point otherwise = {}) const;

private:
    const Line& line_;
    double time_;
};

/// The ends of "a..b"; a single number is both.
std::pair<double, double> toRange(std::string_view text);

} // namespace bake
