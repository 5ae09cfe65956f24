/*
 * Decodes Ogg Vorbis files to one averaged channel and prints one of two reports. With --bands,
 * main trims each file to the chosen seconds and prints a row of band levels as soon as it is
 * measured. Otherwise it first turns every file into shapes, then compares them pairwise and
 * prints the sorted distances. Errors thrown along the way end up in main's handler, which prints
 * them to stderr and returns failure.
 */
#include "timbre/Timbre.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

/// A baked sound, its channels averaged.
std::vector<float> decode(const std::filesystem::path& path)
{
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw std::runtime_error(fmt::format("{} is not an Ogg Vorbis file", path.string()));
    const vorbis_info* info = ov_info(&file, -1);
    // The default Analysis, the --from and --to offsets and the bandLevel call all take 44,100
    // samples a second for granted; another rate would shift every time and frequency.
    if (info->rate != 44100) {
        ov_clear(&file);
        throw std::runtime_error(fmt::format("{} is not at 44.1 kHz", path.string()));
    }
    const int channels = info->channels;
    std::vector<float> samples;
    float** planes = nullptr;
    // Each call yields at most 4096 frames, often fewer, and 0 at the end. The planes belong to
    // the decoder and hold only until the next call, so they are mixed down at once.
    for (long frames = 0; (frames = ov_read_float(&file, &planes, 4096, nullptr)) > 0;)
        for (long frame = 0; frame < frames; ++frame) {
            float sum = 0;
            for (int channel = 0; channel < channels; ++channel)
                sum += planes[channel][frame];
            samples.push_back(sum / static_cast<float>(channels));
        }
    ov_clear(&file);
    return samples;
}

struct Band {
    double low;
    double high;
};

Band bandOf(const std::string& text)
{
    // The first dash splits the text, so 450-3500 gives 450 and 3500. A missing number makes
    // std::stod throw, which main reports.
    const std::size_t dash = text.find('-');
    if (dash == text.npos)
        throw std::runtime_error(fmt::format("a band is written LOW-HIGH in Hz, not '{}'", text));
    return {std::stod(text.substr(0, dash)), std::stod(text.substr(dash + 1))};
}

} // namespace

int main(int argc, char** argv)
try {
    std::vector<std::filesystem::path> paths;
    // 0 shows every pair.
    std::size_t shown = 0;
    std::string bands;
    double fromSeconds = 0;
    double toSeconds = 1e9;
    CLI::App app("Tells how alike baked sounds are in colour: the distance of every pair, closest first. 20 mel bands "
                 "from 60 to 8,000 Hz, 13 MFCCs of 25 ms frames every 10 ms, and dynamic time warping over "
                 "coefficients 1 to 12, divided by the length of its path.");
    app.add_option("files", paths, "Ogg Vorbis files at 44.1 kHz; each is named by its stem")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--closest", shown, "Show only so many pairs");
    app.add_option("--bands", bands, "Instead, the level of each file in these bands, such as 450-3500,4000-6500 (dB)");
    app.add_option("--from", fromSeconds, "With --bands: seconds at the start to leave out");
    app.add_option("--to", toSeconds, "With --bands: where to stop, in seconds");
    CLI11_PARSE(app, argc, argv);

    if (!bands.empty()) {
        for (const auto& path : paths) {
            std::vector<float> samples = decode(path);
            // Turns seconds into a sample index held between 0 and the sample count: 0.5 gives
            // 22050, and the default end of 1e9 gives the count itself.
            const auto at = [&](double seconds) {
                return std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, seconds) * 44100));
            };
            samples = {samples.begin() + static_cast<long>(at(fromSeconds)),
                       samples.begin() + static_cast<long>(at(toSeconds))};
            fmt::print("{}", path.stem().string());
            for (std::size_t from = 0; from < bands.size();) {
                // Without a further comma, find returns npos and min makes it the text's length,
                // so from then passes the end and the loop stops.
                const std::size_t to = std::min(bands.find(',', from), bands.size());
                const std::string text = bands.substr(from, to - from);
                from = to + 1;
                const Band band = bandOf(text);
                fmt::print("  {}: {:.1f}", text, timbre::bandLevel(samples, 44100, band.low, band.high));
            }
            fmt::print("\n");
        }
        return EXIT_SUCCESS;
    }

    std::vector<std::vector<timbre::Shape>> shapes;
    for (const auto& path : paths)
        shapes.push_back(timbre::shapesOf(decode(path)));
    struct Pair {
        double distance;
        std::size_t first, second;
    };
    std::vector<Pair> pairs;
    // Starting j after i compares each pair once and no file with itself: three files give three
    // pairs, one file none.
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t j = i + 1; j < paths.size(); ++j)
            pairs.push_back({timbre::distance(shapes[i], shapes[j]), i, j});
    // Sorting must come before the cut below, or --closest would keep arbitrary pairs.
    std::ranges::sort(pairs, {}, &Pair::distance);
    if (shown > 0 && shown < pairs.size())
        pairs.resize(shown);
    for (const Pair& pair : pairs)
        fmt::print("{:8.2f}  {}  {}\n", pair.distance, paths[pair.first].stem().string(),
                   paths[pair.second].stem().string());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
