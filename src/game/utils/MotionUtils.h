#pragma once

#include "platform/Geometry.h"

#include <optional>

/// How a launch parameter grows with the range ratio r of a shot.
enum class Growth {
    none,
    /// Times e to the power of r.
    exp,
    /// Times the logarithm of r.
    log,
    /// Plus a bonus for each unit of r.
    abs,
};

/// The ballistics of both sides. Lengths are design units with y growing downward, and times are seconds.
namespace MotionUtils {

using platform::Point;

double calcGravity(double start, Growth function = Growth::none, double r = 0, double bonus = 0);

/// Points left for a positive r.
double calcVX(double start, Growth function = Growth::none, double r = 0, double bonus = 0);

/// The vertical speed whose arc passes through `to`. No arc does when `to` lies straight above or below, or when `vx`
/// is 0; the shot then covers the height in a second, as one that is aimed straight does.
double calcVY(Point from, Point to, double vx, double g);

/// Where the path meets the line y = `groundY`, left of the right edge of the screen.
std::optional<double> calculateXIntercept(Point from, double groundY, double vx, double vy, double g = 0);

/// The launch angle, in degrees clockwise from straight up, of the high arc that reaches `to` at this speed.
double calcTrajectory(Point from, Point to, double speed, double g);

/// The same direction at another length. The zero vector stays as it is.
Point scaledTo(Point vector, double length);

} // namespace MotionUtils
