/*
 * Works out where an emitter's particles are at one moment, without stepping through the frames
 * before it. A seeded generator settles the fate of each particle in order of index, and a closed
 * formula then gives its place at its current age. The order of the draws is therefore part of the
 * picture: a particle must get the same numbers in every frame.
 */
#include "art/Particles.h"

#include <random>

namespace bake {
namespace {

/// The fate of one particle, settled at its birth.
struct Fate {
    Point origin, flight;
    double start, life, fall, floor, drag, size, turn, spin;

    Point placeAt(double age) const
    {
        // With drag 1, half the life covers 1 - 0.5² = 0.75 of the flight; with drag 0 it covers
        // half. `fall` is the distance dropped by the end of life, and y grows downwards.
        const Point place = origin + flight * (1 - std::pow(1 - age, 1 + drag)) + Point(0, fall * age * age);
        return {place.real(), std::min(place.imag(), floor)};
    }

    /// The age at which it comes to lie, or 1.
    double landing() const
    {
        // Searches back from the end, so touching the floor in passing does not count. If sample
        // 40 begins the last stretch on the floor, the result is 40/64 = 0.625.
        constexpr int steps = 64;
        int step = steps;
        while (step > 0 && placeAt(double(step - 1) / steps).imag() >= floor)
            --step;
        return double(step) / steps;
    }
};

class Dice {
public:
    explicit Dice(const Line& emitter)
        : emitter_(emitter), engine_(static_cast<unsigned>(std::lround(Numbers(emitter, 0).one("seed", 1))))
    {
    }

    /// The standard distributions differ between libraries, and the art must not.
    double unit() { return engine_() / (double(std::mt19937::max()) + 1); }

    double between(std::string_view option, std::string_view otherwise, double share)
    {
        const auto [low, high] = toRange(emitter_.option(option).value_or(std::string(otherwise)));
        return std::lerp(low, high, share);
    }

    double roll(std::string_view option, std::string_view otherwise) { return between(option, otherwise, unit()); }

private:
    const Line& emitter_;
    std::mt19937 engine_;
};

/// Angles and starts are dealt out over their ranges, since a handful of purely random ones leaves clumps and gaps.
Fate fateOf(Dice& dice, Point area, int index, int count, bool loops)
{
    constexpr double goldenShare = std::numbers::phi - 1;
    const double angle = dice.between("angle", "0..360", (index + dice.unit()) / count) * degree;
    // The square root keeps spots from crowding at the centre. The radius stays within 0.5, so
    // `area` is the full width and height of an ellipse.
    const double radius = std::sqrt(dice.unit()) / 2;
    const Point spot = std::polar(radius, dice.unit() * 360 * degree);
    // The initialisers run in this order, and a roll draws a number even for an absent option, so
    // setting one option leaves the others as they were.
    Fate fate{.origin = {spot.real() * area.real(), spot.imag() * area.imag()},
              .flight = std::polar(1.0, angle) * dice.roll("distance", "0"),
              .start = dice.between("start", "0", std::fmod(index * goldenShare, 1)),
              .life = dice.roll("life", "0"),
              .fall = dice.roll("fall", "0"),
              .floor = dice.roll("floor", "1e9"),
              .drag = dice.roll("drag", "1"),
              .size = dice.roll("size", "1"),
              .turn = dice.roll("turn", "0"),
              .spin = dice.roll("spin", "0")};
    if (fate.life <= 0)
        fate.life = loops ? 1 : 1 - fate.start;
    return fate;
}

} // namespace

bool isEmitterOption(std::string_view name)
{
    return isOneOf(name, {"count", "seed", "area", "angle", "distance", "drag", "fall", "floor", "start", "life",
                          "size", "turn", "spin", "grow", "fade"});
}

std::vector<Particle> particlesAt(const Line& emitter, std::size_t pieces, double time, bool loops)
{
    const Numbers numbers(emitter, 0);
    const int count = static_cast<int>(std::lround(numbers.one("count", 1)));
    Dice dice(emitter);
    std::vector<Particle> particles;
    for (int index = 0; index < count; ++index) {
        // Drawn before the test of age, since skipping the draws of a dead particle would change
        // all those after it.
        const Fate fate = fateOf(dice, numbers.pair("area"), index, count, loops);
        const double since = time - fate.start;
        // When looping, start 0.8 at time 0.1 gives -0.7, which wraps to 0.3.
        const double age = (loops ? since - std::floor(since) : since) / fate.life;
        // Put as a negation so that the NaN of 0/0, from a life of zero, is skipped too.
        if (!(age >= 0 && age <= 1))
            continue;

        // Landing stops the flight and the spin, while growth and fading go on with `age`.
        const double flown = std::min(age, fate.landing());
        double turn = fate.turn + fate.spin * flown;
        if (emitter.has("aim")) {
            constexpr double moment = 0.02;
            const double from = std::max(0.0, flown - moment);
            turn += std::arg(fate.placeAt(from + moment) - fate.placeAt(from)) / degree;
        }
        const Numbers overLife(emitter, age);
        const Point size = overLife.pair("grow", {1, 1}) * fate.size;
        particles.push_back(
            {Affine::move(fate.placeAt(flown)) * Affine::turn(turn) * Affine::scale(size.real(), size.imag()),
             overLife.one("fade", 1), index % pieces});
    }
    return particles;
}

} // namespace bake
