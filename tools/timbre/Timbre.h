#pragma once

#include <array>
#include <cstddef>
#include <vector>

/// How alike two sounds are in colour, whatever their loudness: the mel-frequency cepstra of their frames, compared
/// over the best alignment in time.
namespace timbre {

/// The shape of one frame's spectrum: cepstral coefficients 1 to 12 of the natural logarithm of its band energies (the
/// 0th, its loudness, is left out).
using Shape = std::array<double, 12>;

struct Analysis {
    double sampleRate = 44100;
    double frameSeconds = 0.025;
    double hopSeconds = 0.010;
    std::size_t bands = 20;
    double lowestHertz = 60;
    double highestHertz = 8000;
    /// Frames at the start and end that are this many dB under the loudest are left out: silence has no colour.
    double quietestDecibels = 60;
};

/// The shape of every frame of a single channel, 25 ms long and 10 ms apart (with the analysis' defaults).
std::vector<Shape> shapesOf(const std::vector<float>& samples, const Analysis& analysis = {});

/// The cost of the cheapest alignment of the two series by dynamic time warping, each step costing the Euclidean
/// distance between the shapes it pairs, divided by the number of steps. 0 for identical sounds; the cries of one
/// creature lie some 3 to 7 apart, those of creatures that sound nothing alike 10 or more.
double distance(const std::vector<Shape>& first, const std::vector<Shape>& second);

/// The energy of a single channel between two frequencies, in dB against full scale, from its whole spectrum.
double bandLevel(const std::vector<float>& samples, double sampleRate, double lowHertz, double highHertz);

} // namespace timbre
