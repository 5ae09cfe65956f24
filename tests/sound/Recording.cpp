#include "sound/Recording.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace bake::sound {
namespace {

Clip decode(const std::filesystem::path& path)
{
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw std::runtime_error(path.string() + " is not an Ogg Vorbis file");
    Clip clip{.channels = static_cast<std::size_t>(ov_info(&file, -1)->channels)};
    float** planes = nullptr;
    for (long frames = 0; (frames = ov_read_float(&file, &planes, 4096, nullptr)) > 0;)
        for (long frame = 0; frame < frames; ++frame)
            for (std::size_t channel = 0; channel < clip.channels; ++channel)
                clip.samples.push_back(planes[channel][frame]);
    ov_clear(&file);
    return clip;
}

/// A biquad in direct form I.
struct Filter {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The ear's weighting: a shelf that lifts what is above 1.5 kHz by 4 dB, then a cut below 40 Hz.
std::vector<double> weighted(const Clip& clip, std::size_t channel)
{
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate);
    const double shelfQ = 0.7071752369554196;
    const double high = std::pow(10.0, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    Filter shelf{(high + band * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - high) / shelfA0,
                 (high - band * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - 1) / shelfA0,
                 (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
    const double cutK = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate);
    const double cutQ = 0.5003270373238773;
    const double cutA0 = 1 + cutK / cutQ + cutK * cutK;
    Filter cut{1, -2, 1, 2 * (cutK * cutK - 1) / cutA0, (1 - cutK / cutQ + cutK * cutK) / cutA0};

    std::vector<double> out(clip.frames());
    for (std::size_t frame = 0; frame < out.size(); ++frame)
        out[frame] = cut(shelf(clip.samples[frame * clip.channels + channel]));
    return out;
}

double toLufs(double meanSquare)
{
    return -0.691 + 10 * std::log10(meanSquare);
}

} // namespace

Loudness loudnessOf(const Clip& clip, double volume)
{
    // Blocks of 400 ms, a new one every 100 ms; a clip shorter than a block fills one.
    const std::size_t step = framesIn(0.1);
    const std::size_t block = 4 * step;
    std::vector<double> power((std::max(clip.frames(), block) + step - 1) / step);
    for (std::size_t channel = 0; channel < clip.channels; ++channel) {
        const std::vector<double> heard = weighted(clip, channel);
        for (std::size_t frame = 0; frame < heard.size(); ++frame)
            power[frame / step] += volume * volume * heard[frame] * heard[frame] * (clip.channels == 1 ? 2 : 1);
    }
    std::vector<double> blocks;
    for (std::size_t first = 0; first + 4 <= power.size(); ++first)
        blocks.push_back((power[first] + power[first + 1] + power[first + 2] + power[first + 3]) / block);

    // The average leaves out blocks 10 LU quieter than the rest, as a listener would.
    const auto meanOf = [&](double quietest) {
        double sum = 0;
        int count = 0;
        for (const double meanSquare : blocks)
            if (meanSquare > 0 && toLufs(meanSquare) > quietest)
                sum += meanSquare, ++count;
        return count == 0 ? 0 : sum / count;
    };
    return {toLufs(meanOf(toLufs(meanOf(-70)) - 10)), toLufs(*std::ranges::max_element(blocks))};
}

const std::map<std::string, Clip>& recordings()
{
    static const auto all = [] {
        std::map<std::string, Clip> clips;
        for (const auto& entry : std::filesystem::directory_iterator(BAKED_SOUNDS))
            clips.emplace(entry.path().stem(), decode(entry.path()));
        return clips;
    }();
    return all;
}

double secondsOf(const Clip& clip)
{
    return static_cast<double>(clip.frames()) / sampleRate;
}

Clip excerpt(const Clip& clip, double fromSeconds, double seconds)
{
    const auto at = [&](double time) {
        return clip.samples.begin() + static_cast<long>(std::min(framesIn(time), clip.frames()) * clip.channels);
    };
    return {{at(fromSeconds), at(fromSeconds + seconds)}, clip.channels};
}

double averageLevelOf(const Clip& clip)
{
    const double energy = std::inner_product(clip.samples.begin(), clip.samples.end(), clip.samples.begin(), 0.0);
    return toDecibels(std::sqrt(energy / static_cast<double>(clip.samples.size())));
}

std::vector<double> fingerprintOf(const Clip& clip)
{
    constexpr std::size_t bands = 26; // a quarter of an octave apart
    constexpr std::size_t slices = 50;
    constexpr double lowestHertz = 100;
    const std::size_t sliceFrames = framesIn(0.03);

    std::vector<double> cells(bands * slices);
    for (std::size_t band = 0; band < bands; ++band) {
        const double angle = 2 * std::numbers::pi * lowestHertz * std::exp2(static_cast<double>(band) / 4) / sampleRate;
        const std::complex<double> pole = std::polar(std::exp(-angle / 16), angle);
        std::complex<double> first, second;
        for (std::size_t frame = 0; frame < std::min(clip.frames(), slices * sliceFrames); ++frame) {
            first = first * pole + angle * clip.samples[frame * clip.channels];
            second = second * pole + angle * first;
            cells[band * slices + frame / sliceFrames] += std::norm(second);
        }
    }
    const double total = std::accumulate(cells.begin(), cells.end(), 0.0);
    for (double& cell : cells)
        cell = std::sqrt(cell / total);
    return cells;
}

} // namespace bake::sound
