/*
 * Turns gestures into driver calls and follows each with a rest of `tapMs`. Field taps get a
 * random offset in design units before conversion to window pixels; controls and sockets get none.
 * The same seed and sequence of field taps repeat the same offsets.
 */
#include "autoplay/Hand.h"

#include "core/Scene.h"
#include "gui/LowerBarPlacementGuide.h"

#include <fmt/core.h>

namespace autoplay {
namespace {

constexpr double patienceMs = 20'000;
constexpr int dragSteps = 4;
constexpr double dragStepMs = 50;

} // namespace

Hand::Hand(drive::Driver& driver, Dexterity dexterity, std::uint64_t seed)
    : driver_(driver), dexterity_(dexterity), nerves_(seed)
{
}

bool Hand::tryPress(std::string_view name, std::optional<int> index)
{
    if (!driver_.press(name, index))
        return false;
    rest();
    return true;
}

Point Hand::await(std::string_view name, std::optional<int> index)
{
    // At 300 ms a tap this looks 67 times, the last after 19.8 s.
    for (double waitedMs = 0; waitedMs < patienceMs; waitedMs += dexterity_.tapMs, rest())
        if (const auto found = driver_.controls(name, index); !found.empty())
            return found.front().position;
    throw std::runtime_error(fmt::format("there is nothing to press by the name of {}", name));
}

void Hand::tap(Point place)
{
    driver_.tap(place);
    rest();
}

void Hand::drag(Point from, Point to)
{
    driver_.down(from);
    // The last step has share 1, so the pointer rests at `to` before the release.
    for (int step = 1; step <= dragSteps; ++step) {
        const double share = static_cast<double>(step) / dragSteps;
        driver_.move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
        driver_.wait(dragStepMs);
    }
    driver_.up(to);
    rest();
}

void Hand::toggleUnit(int slot)
{
    // A failed press returns without resting, so a miss is made to cost the same time.
    if (!tryPress("HUDUnit.button", slot))
        rest();
}

void Hand::tapField(Point aimPoint)
{
    tap(drive::Driver::toWindow(layer::hs_input, {aimPoint.x + slip(), aimPoint.y + slip()}));
}

Point Hand::socket(int index)
{
    return drive::Driver::toWindow(layer::input, LowerBarPlacementGuide::marker(index));
}

// Three even draws from -1 to 1 add up to a bell of deviation 1, which unlike the standard library's distributions is
// the same everywhere.
double Hand::slip()
{
    double sum = 0;
    // Scaling a 64-bit draw by 2^-63 gives 0 to 2, hence the -1. With scatter 10, no axis strays
    // beyond 30.
    for (int draw = 0; draw < 3; ++draw)
        sum += std::ldexp(static_cast<double>(nerves_()), -63) - 1;
    return sum * dexterity_.scatter;
}

} // namespace autoplay
