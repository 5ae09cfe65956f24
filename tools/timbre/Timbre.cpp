/*
 * Describes the timbre of sounds as rows of numbers that can be compared, and measures the level
 * within a band of frequencies. For timbre, shapesOf cuts the samples into overlapping frames,
 * takes the power spectrum of each, gathers it into mel bands and reduces their logarithms to a
 * few cosine coefficients. The distance function then lines up two such rows, which may differ in
 * length and pace. Both shapesOf and bandLevel rest on the same Fourier transform, which does not
 * scale its result.
 */
#include "timbre/Timbre.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace timbre {
namespace {

using Spectrum = std::vector<std::complex<double>>;

/// In place; the size is a power of two.
void transform(Spectrum& values)
{
    const std::size_t size = values.size();
    // Puts the values into bit-reversed order, j being i with its bits mirrored. For size 8, index
    // 1 changes places with 4 and 3 with 6. The test below swaps each pair once; a second swap
    // would undo the first.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Joins neighbouring transforms of half the length into one, doubling the length until it
    // covers everything. Both results overwrite the two values they came from, so these are read
    // first.
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> twiddle = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

// A size that is a power of two already stays as it is: 1024 gives 1024, and 1025 gives 2048.
std::size_t powerOfTwoFrom(std::size_t size)
{
    std::size_t power = 1;
    while (power < size)
        power <<= 1;
    return power;
}

/// The power in each bin up to half the sample rate of a frame, windowed by a Hamming window.
std::vector<double> powerOf(const float* samples, std::size_t frames, std::size_t size)
{
    // Must be no smaller than the frame. Whatever lies beyond the frame stays zero, which only
    // samples the spectrum more finely.
    Spectrum values(size);
    for (std::size_t i = 0; i < frames; ++i) {
        const double window =
            0.54 - 0.46 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(frames - 1));
        values[i] = samples[i] * window;
    }
    transform(values);
    // Real samples give a spectrum whose upper half mirrors the lower, so size / 2 + 1 bins hold
    // all of it.
    std::vector<double> power(size / 2 + 1);
    for (std::size_t bin = 0; bin < power.size(); ++bin)
        power[bin] = std::norm(values[bin]);
    return power;
}

double melOf(double hertz)
{
    return 2595 * std::log10(1 + hertz / 700);
}

double hertzOf(double mel)
{
    return 700 * (std::pow(10, mel / 2595) - 1);
}

/// Triangles evenly spaced on the mel scale, each reaching from the centre of the one below to that of the one above.
std::vector<std::vector<double>> melBands(const Analysis& analysis, std::size_t size)
{
    std::vector<double> edges;
    const double low = melOf(analysis.lowestHertz);
    const double high = melOf(analysis.highestHertz);
    for (std::size_t i = 0; i < analysis.bands + 2; ++i)
        edges.push_back(hertzOf(low + (high - low) * static_cast<double>(i) / static_cast<double>(analysis.bands + 1)));

    std::vector<std::vector<double>> weights(analysis.bands, std::vector<double>(size / 2 + 1));
    for (std::size_t band = 0; band < analysis.bands; ++band)
        for (std::size_t bin = 0; bin < weights[band].size(); ++bin) {
            // Of the two slopes the lower counts, and below zero nothing. With edges at 100, 200
            // and 350 Hz, a bin at 150 weighs 0.5 by the rising side, one at 275 weighs 0.5 by the
            // falling side, and one at 400 weighs 0.
            const double hertz = static_cast<double>(bin) * analysis.sampleRate / static_cast<double>(size);
            const double rising = (hertz - edges[band]) / (edges[band + 1] - edges[band]);
            const double falling = (edges[band + 2] - hertz) / (edges[band + 2] - edges[band + 1]);
            weights[band][bin] = std::max(0.0, std::min(rising, falling));
        }
    return weights;
}

} // namespace

std::vector<Shape> shapesOf(const std::vector<float>& samples, const Analysis& analysis)
{
    const auto frameLength = static_cast<std::size_t>(std::lround(analysis.frameSeconds * analysis.sampleRate));
    const auto hop = static_cast<std::size_t>(std::lround(analysis.hopSeconds * analysis.sampleRate));
    const std::size_t size = powerOfTwoFrom(frameLength);
    const auto bands = melBands(analysis, size);

    std::vector<std::vector<double>> logEnergies;
    std::vector<double> loudness;
    // Only whole frames are taken, so a sound shorter than one gives no shapes. The hop has to
    // come to at least one sample for the loop to advance.
    for (std::size_t start = 0; start + frameLength <= samples.size(); start += hop) {
        const std::vector<double> power = powerOf(samples.data() + start, frameLength, size);
        std::vector<double> energies;
        double total = 0;
        for (const std::vector<double>& weights : bands) {
            double energy = 0;
            for (std::size_t bin = 0; bin < power.size(); ++bin)
                energy += weights[bin] * power[bin];
            // The floor keeps the logarithm of an empty band finite.
            energies.push_back(std::log(std::max(energy, 1e-12)));
            total += energy;
        }
        logEnergies.push_back(std::move(energies));
        loudness.push_back(10 * std::log10(std::max(total, 1e-30)));
    }
    if (logEnergies.empty())
        return {};

    // Cuts off quiet frames at both ends but keeps pauses in between. At -80, -20, -70, -15 and
    // -90 dB with 40 allowed, the limit is -55, and the second to fourth frames stay. With an
    // allowance of zero or more, the loudest frame stops both loops.
    const double loudest = *std::ranges::max_element(loudness);
    std::size_t first = 0;
    std::size_t last = loudness.size();
    while (loudness[first] < loudest - analysis.quietestDecibels)
        ++first;
    while (loudness[last - 1] < loudest - analysis.quietestDecibels)
        --last;

    // An orthonormal DCT-II of the log energies; coefficient 0 is dropped.
    const auto count = static_cast<double>(analysis.bands);
    std::vector<Shape> shapes;
    for (std::size_t frame = first; frame < last; ++frame) {
        Shape shape{};
        // Starting at 1 makes the shape independent of volume: a gain adds the same amount to
        // every log energy above the floor, and over the bands these cosines cancel a constant.
        for (std::size_t k = 1; k <= shape.size(); ++k) {
            double sum = 0;
            for (std::size_t band = 0; band < analysis.bands; ++band)
                sum += logEnergies[frame][band] *
                       std::cos(std::numbers::pi * static_cast<double>(k) * (static_cast<double>(band) + 0.5) / count);
            shape[k - 1] = sum * std::sqrt(2 / count);
        }
        shapes.push_back(shape);
    }
    return shapes;
}

// Dynamic time warping: the cheapest pairing that runs through both rows in order, where a shape
// may be paired several times, as the mean gap per pair. An empty row is infinitely far from
// anything.
double distance(const std::vector<Shape>& first, const std::vector<Shape>& second)
{
    if (first.empty() || second.empty())
        return std::numeric_limits<double>::infinity();
    const auto gap = [](const Shape& a, const Shape& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            sum += (a[i] - b[i]) * (a[i] - b[i]);
        return std::sqrt(sum);
    };

    // Row by row: the cheapest cost of reaching each cell, and the number of steps of that cheapest path.
    struct Cell {
        double cost;
        std::size_t steps;
    };
    const Cell unreachable{std::numeric_limits<double>::infinity(), 0};
    std::vector<Cell> above(second.size() + 1, unreachable);
    std::vector<Cell> row(second.size() + 1, unreachable);
    // The one free cell, from which a path must start, so the two first shapes are paired with
    // each other.
    above[0] = {0, 0};
    for (const Shape& shape : first) {
        // After the first swap this vector is the one with the free cell. Left in place, it would
        // let a path skip the beginning of the first row.
        row[0] = unreachable;
        for (std::size_t j = 1; j <= second.size(); ++j) {
            // The diagonal step wins a tie, as the others must be strictly cheaper. For rows A and
            // A, B with a gap of 2 between A and B, the path costs 0 + 2 in two steps, and the
            // distance is 1.
            Cell best = above[j - 1];
            for (const Cell& other : {above[j], row[j - 1]})
                if (other.cost < best.cost)
                    best = other;
            row[j] = {best.cost + gap(shape, second[j - 1]), best.steps + 1};
        }
        std::swap(above, row);
        above[0] = unreachable;
    }
    return above.back().cost / static_cast<double>(above.back().steps);
}

double bandLevel(const std::vector<float>& samples, double sampleRate, double lowHertz, double highHertz)
{
    // Overlapping Hann windows of 4096 samples, whose squares add up to a constant, so that energy is kept.
    constexpr std::size_t size = 4096;
    // The silence in front puts the first sample in the middle of the first window, where its
    // weight is 1 and not 0. That behind lets the windows run past the end.
    std::vector<float> padded(size / 2, 0);
    padded.insert(padded.end(), samples.begin(), samples.end());
    padded.resize(padded.size() + size, 0);

    double energy = 0;
    for (std::size_t start = 0; start + size <= padded.size(); start += size / 4) {
        Spectrum values(size);
        for (std::size_t i = 0; i < size; ++i)
            values[i] =
                padded[start + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / size));
        transform(values);
        for (std::size_t bin = 0; bin <= size / 2; ++bin) {
            const double hertz = static_cast<double>(bin) * sampleRate / size;
            // The upper limit is left out, so bands that adjoin don't share a bin. Inner bins
            // count twice, for the mirrored half that is not visited; the first and last have no
            // mirror image.
            if (hertz >= lowHertz && hertz < highHertz)
                energy += std::norm(values[bin]) * (bin == 0 || bin == size / 2 ? 1 : 2);
        }
    }
    // Hann windows a quarter apart sum in square to 1.5; Parseval divides by the size.
    const double meanSquare = energy / (1.5 * size) / static_cast<double>(std::max<std::size_t>(samples.size(), 1));
    // Silence and an empty input come out at -300 dB. A full-scale sine well within the band has a
    // mean square of 0.5, about -3 dB.
    return 10 * std::log10(std::max(meanSquare, 1e-30));
}

} // namespace timbre
