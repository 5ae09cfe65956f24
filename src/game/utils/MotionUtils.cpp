/*
 * Works out launch speeds, angles and landing points for shots under constant gravity. Speeds and
 * gravity may first be scaled by the range ratio; the other functions solve the equation of the
 * path. Impossible shots yield a fallback or an empty result.
 */
#include "game/utils/MotionUtils.h"

#include "core/Scene.h"

#include <cmath>
#include <numbers>

namespace MotionUtils {

double calcGravity(double start, Growth function, double r, double bonus)
{
    switch (function) {
    case Growth::exp:
        return start * std::exp(r);
    case Growth::log:
        // Needs a positive r; at r = 1 the result is 0, and below that its sign flips.
        return start * std::log(r);
    case Growth::abs:
        return start + bonus * std::abs(r);
    case Growth::none:
        break;
    }
    return start;
}

double calcVX(double start, Growth function, double r, double bonus)
{
    // Only these two growths turn the shot around: with start 100, bonus 20 and abs, r = 2 gives
    // -140 and r = -2 gives 140.
    const bool turnsRound = r < 0 && (function == Growth::exp || function == Growth::abs);
    const double speed = calcGravity(start, function, std::abs(r), bonus);
    return turnsRound ? speed : -speed;
}

double calcVY(Point from, Point to, double vx, double g)
{
    const double t = (to.x - from.x) / vx;
    // Solves dy = vy * t + g * t * t / 2. For 100 across at vx 50 and g 10, t is 2, and a level
    // target needs vy = -10.
    const double vy = (to.y - from.y - g * t * t / 2) / t;
    return std::isfinite(vy) ? vy : to.y - from.y;
}

std::optional<double> calculateXIntercept(Point from, double groundY, double vx, double vy, double g)
{
    if (g == 0) {
        const double t = (groundY - from.y) / vy;
        return t >= 0 && std::isfinite(t) ? std::optional(from.x + vx * t) : std::nullopt;
    }
    const double discriminant = vy * vy - 2 * g * (from.y - groundY);
    if (discriminant < 0)
        return std::nullopt;
    // With positive g the plus root is the later crossing and is tried first. Falling 40 with vy
    // 10 and g 10 gives a root of 30 and t = 2.
    for (const double root : {std::sqrt(discriminant), -std::sqrt(discriminant)})
        if (const double x = from.x + vx * ((root - vy) / g); x < Scene::SCENE_WIDTH)
            return x;
    return std::nullopt;
}

double calcTrajectory(Point from, Point to, double speed, double g)
{
    const double dx = to.x - from.x;
    const double dy = from.y - to.y;
    const double speedSquared = speed * speed;
    const double discriminant = speedSquared * speedSquared - g * (g * dx * dx + 2 * dy * speedSquared);
    if (discriminant < 0) {
        pl::log("calcTrajectorybroke");
        // The target is out of reach at this speed, so the shot goes level to the right.
        return 90;
    }
    const double angle = -std::atan((speedSquared + std::sqrt(discriminant)) / (g * dx)) * 180 / std::numbers::pi;
    // The arctangent cannot tell left from right, so a target on the left is turned by half a
    // circle: at the 45 degree limit, right gives 45 and left gives -45.
    return angle - (dx < 0 ? 180 : 0) + 90;
}

Point scaledTo(Point vector, double length)
{
    const double present = std::hypot(vector.x, vector.y);
    return present == 0 ? vector : Point{vector.x * length / present, vector.y * length / present};
}

} // namespace MotionUtils
