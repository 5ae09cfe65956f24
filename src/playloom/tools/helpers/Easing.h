#pragma once

/// Maps the fraction of a tween's time that has passed to the fraction of its way that it has come.
using plEasing = double (*)(double time);

namespace ease {

template <plEasing in>
constexpr double reversed(double time)
{
    return 1 - in(1 - time);
}

template <plEasing in>
constexpr double mirrored(double time)
{
    return time < 0.5 ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

constexpr double linear(double time)
{
    return time;
}

constexpr double quadIn(double time)
{
    return time * time;
}

/// Quintic.
constexpr double strongIn(double time)
{
    return time * time * time * time * time;
}

/// Draws back by a tenth of the way before it sets off.
constexpr double backIn(double time)
{
    constexpr double overshoot = 1.70158;
    return time * time * ((overshoot + 1) * time - overshoot);
}

inline constexpr plEasing quadOut = reversed<quadIn>;
inline constexpr plEasing quadInOut = mirrored<quadIn>;
inline constexpr plEasing strongOut = reversed<strongIn>;
inline constexpr plEasing strongInOut = mirrored<strongIn>;
inline constexpr plEasing backOut = reversed<backIn>;
inline constexpr plEasing backInOut = mirrored<backIn>;

} // namespace ease
