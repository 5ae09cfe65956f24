#include "meter/Loudness.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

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
    file.seekg(static_cast<std::streamoff>(fromSeconds * sampleRate) * frameBytes);
    auto framesLeft = static_cast<double>(toSeconds - fromSeconds) * sampleRate;
    std::vector<float> block(4096 * channels);
    while (framesLeft >= 1) {
        const auto wanted = static_cast<std::size_t>(std::min<double>(4096, framesLeft));
        file.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(wanted) * frameBytes);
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
    for (double end = 0.4; end <= effects.seconds(); end += 0.1) {
        const double effect = effects.momentaryAt(end);
        if (effect <= heardLufs)
            continue;
        ++blocks;
        clear += effect >= music.momentaryAt(end) + clearLu ? 1 : 0;
    }
    return fmt::format("effects {:.1f} LUFS, music {:.1f} LUFS; effects at least {} LU over the music in {} of {} "
                       "blocks where they are heard ({:.0f} %)",
                       effects.integrated(), music.integrated(), clearLu, clear, blocks,
                       blocks == 0 ? 0.0 : 100.0 * clear / blocks);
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
    CLI11_PARSE(app, argc, argv);

    const meter::Loudness heard = measure(path, channels, fromSeconds, toSeconds);
    fmt::print("{}\n", heard.summary());
    if (!musicPath.empty())
        fmt::print("{}\n",
                   describeEffectsOverMusic(heard, measure(musicPath, channels, fromSeconds, toSeconds), clearLu));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
