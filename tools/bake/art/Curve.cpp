/*
 * Evaluates what options say about time: named eases, curves of evenly spaced stops, and ranges.
 * Numbers ties a line to one moment; one() and pair() go through list(), which splits the option
 * at commas and reads each part with curveAt().
 */
#include "art/Curve.h"

#include <algorithm>

namespace bake {
namespace {

// Speeds up to reach 1 at t = 0.6, then makes one hop, which dips to 0.84 at t = 0.8 and is back
// at 1 by the end.
double bounce(double t)
{
    constexpr double landing = 0.6;
    constexpr double rebound = 0.16;
    if (t < landing)
        return std::pow(t / landing, 2);
    const double hop = (t - landing) / (1 - landing);
    return 1 - rebound * 4 * hop * (1 - hop);
}

// Each runs from 0 at time 0 to 1 at time 1. In between, "back" rises to about 1.1, near t = 0.58.
constexpr std::pair<std::string_view, Ease> eases[] = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inout", [](double t) { return t * t * (3 - 2 * t); }},
    {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }},
    {"bounce", bounce},
    {"hold", [](double t) { return std::floor(t); }},
};

} // namespace

Ease findEase(std::string_view name)
{
    const auto found = std::ranges::find(eases, name, [](const auto& entry) { return entry.first; });
    return found == std::end(eases) ? nullptr : found->second;
}

double curveAt(std::string_view curve, double time)
{
    const auto stops = split(curve, ">");
    if (stops.size() < 2)
        return toNumber(curve);
    const double place = time * (stops.size() - 1);
    // Stops at the last but one, so that there is a next stop even at time 1. "0>1>0" at 0.75
    // gives place 1.5, hence halfway from 1 to 0. Times beyond the ends extend the outer segments:
    // "0>10" at 1.1 gives 11.
    const auto stop = static_cast<std::size_t>(std::clamp(place, 0.0, stops.size() - 2.0));
    return std::lerp(toNumber(stops[stop]), toNumber(stops[stop + 1]), place - stop);
}

std::vector<double> Numbers::list(std::string_view option, std::size_t least, std::size_t most) const
{
    std::vector<double> values;
    if (const auto text = line_.option(option)) {
        for (const std::string& curve : split(*text, ","))
            values.push_back(curveAt(curve, time_));
        if (values.size() < least || values.size() > most)
            fail("'{}={}' has the wrong number of values", option, *text);
    }
    return values;
}

double Numbers::one(std::string_view option, double otherwise) const
{
    const auto values = list(option, 1, 1);
    return values.empty() ? otherwise : values.front();
}

Point Numbers::pair(std::string_view option, Point otherwise) const
{
    const auto values = list(option, 1, 2);
    // With one value, front and back are the same element.
    return values.empty() ? otherwise : Point(values.front(), values.back());
}

std::pair<double, double> toRange(std::string_view text)
{
    const auto dots = text.find("..");
    const double low = toNumber(text.substr(0, dots));
    return {low, dots == text.npos ? low : toNumber(text.substr(dots + 2))};
}

} // namespace bake
