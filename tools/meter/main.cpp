/*
 * Turns raw float recordings into up to three printed lines. The file named first goes block by
 * block into a meter, whose summary is the first line. Given a music file, the same stretch of it
 * is metered too, and the two meters are compared moment by moment, the first file then standing
 * for the effects. Given a mix as well, the three files are read again side by side, this time as
 * plain samples, to find how far the mix changed the level of what went into it.
 */
#include "meter/Loudness.h"
#include "platform/audio/Mixer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

namespace {

constexpr double sampleRate = 44100;

/// Reads a stretch of a recording of 32-bit float samples.
meter::Loudness measure(const std::string& path, std::size_t channels, double fromSeconds, double toSeconds)
{
    std::ifstream file(path, std::ios::binary);
    meter::Loudness heard(sampleRate);
    const auto frameBytes = static_cast<std::streamoff>(channels * sizeof(float));
    // The time is cut to whole frames before it is multiplied by their size, so reading starts on
    // a frame's first channel. Half a second of stereo is 22050 frames of 8 bytes, or 176400
    // bytes.
    file.seekg(static_cast<std::streamoff>(fromSeconds * sampleRate) * frameBytes);
    auto framesLeft = static_cast<double>(toSeconds - fromSeconds) * sampleRate;
    std::vector<float> block(4096 * channels);
    // Without an end the count is infinite and stays so, and the loop stops at the first read that
    // brings no whole frame. An end before the start makes it negative, and nothing is read.
    while (framesLeft >= 1) {
        const auto wanted = static_cast<std::size_t>(std::min<double>(4096, framesLeft));
        file.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(wanted) * frameBytes);
        // The last read may fall short of what was wanted. The whole frames it did bring are still
        // measured.
        const auto frames = static_cast<std::size_t>(file.gcount() / frameBytes);
        if (frames == 0)
            break;
        heard.add(block.data(), frames, channels);
        framesLeft -= static_cast<double>(frames);
    }
    return heard;
}

/// How often the effects stand clear of the music: of the 400 ms blocks, every 100 ms, in which an effect is heard.
std::string describeEffectsOverMusic(const meter::Loudness& effects, const meter::Loudness& music, double clearLu)
{
    constexpr double heardLufs = -70;
    int blocks = 0;
    int clear = 0;
    // The first block ends at 0.4 s because it needs 400 ms behind it. Effects shorter than that
    // give no blocks, and the division below is then skipped.
    for (double end = 0.4; end <= effects.seconds(); end += 0.1) {
        const double effect = effects.momentaryAt(end);
        if (effect <= heardLufs)
            continue;
        ++blocks;
        // With 3 LU asked for, an effect at -20 over music at -24 counts, since -20 is at least
        // -21; over music at -22 it does not.
        clear += effect >= music.momentaryAt(end) + clearLu ? 1 : 0;
    }
    return fmt::format("effects {:.1f} LUFS, music {:.1f} LUFS; effects at least {} LU over the music in {} of {} "
                       "blocks where they are heard ({:.0f} %)",
                       effects.integrated(), music.integrated(), clearLu, clear, blocks,
                       blocks == 0 ? 0.0 : 100.0 * clear / blocks);
}

/// What the mix did to the effects and the music on their way out, every tenth of a second: the power of the mix
/// against that of their sum, in dB, the mix taken as late as the game's limiter holds it back. Only the limiter
/// should turn them.
std::string describeGainOfTheMix(const std::string& mixPath, const std::string& effectsPath,
                                 const std::string& musicPath, double fromSeconds, double toSeconds)
{
    constexpr auto stepFrames = static_cast<std::size_t>(sampleRate / 10);
    constexpr double dipDb = -3;
    // Mean square per sample, about -70 dB. A quieter step is left out, since its ratio would say
    // little.
    constexpr double heardPower = 1e-7;
    std::ifstream files[] = {std::ifstream(mixPath, std::ios::binary), std::ifstream(effectsPath, std::ios::binary),
                             std::ifstream(musicPath, std::ios::binary)};
    std::vector<float> steps[3];
    constexpr std::size_t lateFrames = platform::Mixer::lookAheadFrames - 1;
    for (std::size_t i = 0; i < 3; ++i) {
        steps[i].resize(2 * stepFrames);
        // Only the mix starts late, so that the same index in all three buffers means the same
        // moment of sound.
        const auto frame = static_cast<std::streamoff>(fromSeconds * sampleRate) + (i == 0 ? lateFrames : 0);
        files[i].seekg(frame * 2 * 4);
    }
    std::vector<double> gains;
    int dips = 0;
    double deepest = 0;
    for (double at = fromSeconds; at + 0.1 <= toSeconds; at += 0.1) {
        for (std::size_t i = 0; i < 3; ++i)
            files[i].read(reinterpret_cast<char*>(steps[i].data()), static_cast<std::streamsize>(8 * stepFrames));
        // A step that any of the files can't fill is dropped whole. This also ends the loop when
        // no end was given.
        if (!files[0] || !files[1] || !files[2])
            break;
        double out = 0;
        double in = 0;
        for (std::size_t j = 0; j < 2 * stepFrames; ++j) {
            out += steps[0][j] * steps[0][j];
            const double sum = steps[1][j] + steps[2][j];
            in += sum * sum;
        }
        if (in < heardPower * 2 * stepFrames)
            continue;
        // The floor keeps the logarithm finite if the mix is silent. The divisor can't be zero, as
        // quiet steps were skipped above.
        const double db = 10 * std::log10(std::max(out, 1e-30) / in);
        // A run of low steps is one dip: gains of -1, -4, -5, -2 and -4 dB make two. Skipped steps
        // are not in the list, so a dip that goes on after a pause is not counted again.
        if (db < dipDb && (gains.empty() || gains.back() >= dipDb))
            ++dips;
        deepest = std::min(deepest, db);
        gains.push_back(db);
    }
    std::vector<double> sorted = gains;
    std::ranges::sort(sorted);
    return fmt::format(
        "the mix turned the buses by {:.1f} dB in the median, dipped {} times by more than {} dB, {:.1f} dB "
        "at the deepest",
        sorted.empty() ? 0.0 : sorted[sorted.size() / 2], dips, -dipDb, deepest);
}

} // namespace

// Measures a recording of 32-bit float samples at 44.1 kHz, such as SDL's disk audio driver writes for the game.
int main(int argc, char** argv)
try {
    std::string path;
    std::string musicPath;
    std::size_t channels = 2;
    double fromSeconds = 0;
    double toSeconds = std::numeric_limits<double>::infinity();
    double clearLu = 3;
    CLI::App app("Tells how loud a raw recording of the game is, as a listener hears it.");
    app.add_option("file", path, "32-bit float samples at 44.1 kHz")->required()->check(CLI::ExistingFile);
    app.add_option("--channels", channels, "Interleaved channels")->check(CLI::Range(1, 2));
    app.add_option("--skip,--from", fromSeconds, "Seconds at the start to leave out");
    app.add_option("--to", toSeconds, "Where to stop, in seconds from the start of the file");
    app.add_option("--music", musicPath,
                   "The music alone of the same stretch, the file being the effects alone: tells how often the "
                   "effects stand clear of the music")
        ->check(CLI::ExistingFile);
    app.add_option("--clear", clearLu, "How many LU over the music the effects have to stand");
    std::string mixPath;
    app.add_option("--mix", mixPath,
                   "With --music, the whole mix of the same stretch: tells how the mix turned the effects and the "
                   "music on their way out")
        ->check(CLI::ExistingFile)
        ->needs("--music");
    // Returns from main by itself on a bad option or a call for help, so nothing below runs with
    // unchecked paths.
    CLI11_PARSE(app, argc, argv);

    const meter::Loudness heard = measure(path, channels, fromSeconds, toSeconds);
    fmt::print("{}\n", heard.summary());
    if (!musicPath.empty())
        fmt::print("{}\n",
                   describeEffectsOverMusic(heard, measure(musicPath, channels, fromSeconds, toSeconds), clearLu));
    if (!mixPath.empty())
        fmt::print("{}\n", describeGainOfTheMix(mixPath, path, musicPath, fromSeconds, toSeconds));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
