#pragma once

#include "sound/Clip.h"

#include <random>
#include <string>

/// The generators that effects are layered from. None of them cares about its own loudness.
namespace bake::sound {

/// Random numbers that are the same with every standard library.
class Dice {
public:
    explicit Dice(const std::string& seed);

    /// Uniform in [-1, 1).
    double roll() { return static_cast<double>(engine_()) / 2147483648.0 - 1; }

private:
    std::mt19937 engine_;
};

/// A frequency that glides through evenly spaced values in the course of a sound.
struct Glide {
    std::vector<double> hertz;

    double at(double progress) const;
};

/// One sounding of a generator.
struct Take {
    std::size_t frames;
    double transpose; ///< multiplies every frequency
    Dice& dice;

    double progress(std::size_t frame) const { return static_cast<double>(frame) / static_cast<double>(frames); }
    double frequency(const Glide& glide, std::size_t frame) const { return glide.at(progress(frame)) * transpose; }
};

/// How a struck body rings.
struct Material {
    std::vector<double> modes; ///< as multiples of the pitch
    double damping;            ///< how much sooner each higher mode dies
    double grit;               ///< the share of contact noise
};

/// The throat of a creature.
struct Throat {
    std::vector<Glide> formants;
    double rasp;       ///< 0 sings, 1 growls
    double breath;     ///< the share of air
    double quaver;     ///< depth of the vibrato, in semitones
    double wander = 0; ///< semitones that the pitch strays from its glide, slowly and at random
    double growl = 0;  ///< 0 is a clean tone, 1 a rattle of the throat some thirty times a second
    double soft = 0;   ///< 0 is the bright pulse of a small throat, 1 the dull one of a big animal
    double sub = 0; ///< 0 beats evenly; 1 alternates long, strong beats with short, weak ones, an octave's roar below
};

/// The formants of a mouth that moves through `vowels` (letters of "aeiou"); `size` 1 is a man's.
std::vector<Glide> formantsOf(const std::string& vowels, double size);

Samples tone(const Take& take, const Glide& pitch);
Samples noise(const Take& take, const Glide& band, double sharpness);
Samples pluck(const Take& take, const Glide& pitch);
Samples strike(const Take& take, double pitch, const Material& material);
Samples creak(const Take& take, const Glide& rate, double pitch);
Samples voice(const Take& take, const Glide& pitch, const Throat& throat);

} // namespace bake::sound
