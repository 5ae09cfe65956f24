/*
 * Decodes the baked Ogg Vorbis files into clips of interleaved float samples and measures them.
 * The recordings are decoded on first use and then shared by reference, while the measuring
 * functions take any clip and keep no state between calls. Loudness comes from feeding a meter;
 * level and fingerprint are computed straight from the samples. Indices into the samples are
 * frames times channels throughout.
 */
#include "sound/Recording.h"

#include "meter/Loudness.h"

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
    // The planes belong to the decoder and hold one array per channel, good only until the next
    // read, so each batch is copied out at once, frame by frame: left, right, left, right for
    // stereo.
    for (long frames = 0; (frames = ov_read_float(&file, &planes, 4096, nullptr)) > 0;)
        for (long frame = 0; frame < frames; ++frame)
            for (std::size_t channel = 0; channel < clip.channels; ++channel)
                clip.samples.push_back(planes[channel][frame]);
    ov_clear(&file);
    return clip;
}

} // namespace

Loudness loudnessOf(const Clip& clip, double volume)
{
    // A clip shorter than the meter's block fills one.
    Clip padded = clip;
    padded.samples.resize(std::max(clip.samples.size(), framesIn(0.4) * clip.channels));
    meter::Loudness meter(sampleRate);
    meter.add(padded.samples.data(), padded.frames(), padded.channels, volume);
    return {meter.integrated(), meter.loudestMomentary()};
}

std::vector<double> shortTermLoudnessOfLoop(const Clip& clip, double volume)
{
    meter::Loudness meter(sampleRate);
    for (int round = 0; round < 2; ++round)
        meter.add(clip.samples.data(), clip.frames(), clip.channels, volume);
    std::vector<double> stretches;
    const double seconds = secondsOf(clip);
    // The meter has heard the loop twice, so windows that end in the second round include those
    // across the seam. For a loop of 10 s they end at 10.1, 10.2 and so on up to 20 s, and the
    // first reaches back to 7.1 s.
    for (double end = seconds + 0.1; end <= 2 * seconds; end += 0.1)
        stretches.push_back(meter.shortTermAt(end));
    std::ranges::sort(stretches);
    return stretches;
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
    // Clamping in frames before multiplying by the channels keeps a cut on a whole frame and
    // inside the clip: an excerpt that runs past the end comes out shorter, or empty.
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
        // Four bands make an octave: band 0 lies at 100 Hz, band 4 at 200 Hz and band 25 near 7.6
        // kHz.
        const double angle = 2 * std::numbers::pi * lowestHertz * std::exp2(static_cast<double>(band) / 4) / sampleRate;
        // The decay grows with the frequency, so each band is equally wide in octaves. Scaling the
        // input by the angle below evens out the gain, since a pole closer to the unit circle
        // rings up higher.
        const std::complex<double> pole = std::polar(std::exp(-angle / 16), angle);
        std::complex<double> first, second;
        for (std::size_t frame = 0; frame < std::min(clip.frames(), slices * sliceFrames); ++frame) {
            // Two equal resonators in a row fall off more steeply beside the band than one. Only
            // the first channel is read.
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
