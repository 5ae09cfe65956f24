#include "meter/Loudness.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <vector>

// Measures a recording of 32-bit float samples at 44.1 kHz, such as SDL's disk audio driver writes for the game.
int main(int argc, char** argv)
try {
    std::string path;
    std::size_t channels = 2;
    double skipSeconds = 0;
    CLI::App app("Tells how loud a raw recording of the game is, as a listener hears it.");
    app.add_option("file", path, "32-bit float samples at 44.1 kHz")->required()->check(CLI::ExistingFile);
    app.add_option("--channels", channels, "Interleaved channels")->check(CLI::Range(1, 2));
    app.add_option("--skip", skipSeconds, "Seconds at the start to leave out");
    CLI11_PARSE(app, argc, argv);

    std::ifstream file(path, std::ios::binary);
    meter::Loudness heard(44100);
    std::vector<float> block(4096 * channels);
    const auto skipped = static_cast<std::streamoff>(skipSeconds * 44100) * static_cast<std::streamoff>(channels);
    file.seekg(skipped * static_cast<std::streamoff>(sizeof(float)));
    const auto blockBytes = static_cast<std::streamsize>(block.size() * sizeof(float));
    while (file.read(reinterpret_cast<char*>(block.data()), blockBytes) || file.gcount() > 0) {
        const auto frames = static_cast<std::size_t>(file.gcount()) / sizeof(float) / channels;
        heard.add(block.data(), frames, channels);
    }
    fmt::print("{}\n", heard.summary());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
