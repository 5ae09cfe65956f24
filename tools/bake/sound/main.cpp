/*
 * Turns scores and recipes into one Ogg file per sound id in the output folder. The command line
 * fills the options, the sources are read one after the other, and then each is rendered or
 * fetched from the cache, with the work shared out over threads. At the end, Ogg files that no
 * source accounts for are deleted, so the folder mirrors the input.
 */
#include "common/Cache.h"
#include "common/Parallel.h"
#include "sound/Sources.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <atomic>

namespace {

using namespace bake;
using namespace bake::sound;

struct Options {
    std::vector<fs::path> files;
    fs::path soundFont;
    fs::path out;
    fs::path cache;
};

std::vector<Source> readSources(const Options& options)
{
    std::vector<Source> sources;
    for (const fs::path& file : options.files) {
        if (file.extension() == ".abc")
            sources.push_back(readScore(file, readFile(file), options.soundFont));
        else
            std::ranges::move(readRecipes(file, readFile(file), options.soundFont), std::back_inserter(sources));
    }

    // The id names the output file, so two sources with one id would write to the same place.
    // emplace keeps the first entry, which lets the error name both origins.
    std::map<std::string, std::string> origins;
    for (const Source& source : sources)
        if (const auto [first, isNew] = origins.emplace(source.id, source.origin); !isNew)
            throw std::runtime_error(fmt::format("{}: '{}' is also in {}", source.origin, source.id, first->second));
    return sources;
}

// Goes by the stem: "theme.ogg" stays only if some source has the id "theme". A run with only part
// of the inputs therefore deletes the sounds of the rest.
void removeLeftovers(const fs::path& folder, const std::vector<Source>& sources)
{
    for (const fs::path& file : findFiles(folder, ".ogg"))
        if (std::ranges::find(sources, file.stem().string(), &Source::id) == sources.end())
            fs::remove(file);
}

void build(const Options& options)
{
    const std::vector<Source> sources = readSources(options);
    const Cache cache(options.cache, {});
    // Part of every cache key, so a font with another path or size makes each sound render anew.
    const std::string soundFont = fmt::format("{} {}\n", options.soundFont.string(), fs::file_size(options.soundFont));

    // Atomic because the callbacks below may run on several threads. With 40 sources and 3
    // callbacks run, the last line reports 3 baked and 37 from the cache.
    std::atomic<std::size_t> rendered = 0;
    inParallel(sources.size(), [&](std::size_t index) {
        const Source& source = sources[index];
        try {
            const Cache::Files files = cache.fetch(soundFont + source.text, [&] {
                ++rendered;
                return Cache::Product{.files = {{"sound.ogg", source.render()}}};
            });
            writeFile(options.out / (source.id + ".ogg"), files.at("sound.ogg"));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", source.origin, error.what()));
        }
    });
    removeLeftovers(options.out, sources);
    fmt::print("{} sounds: {} baked, {} from the cache\n", sources.size(), rendered.load(), sources.size() - rendered);
}

} // namespace

int main(int argc, char** argv)
try {
    Options options;
    CLI::App app("Bakes the music and effects of Tessarind. See docs/CONTENT.md.");
    app.add_option("files", options.files, "All scores (.abc) and recipes (.sfx)")->required();
    app.add_option("--sound-font", options.soundFont, "General MIDI instruments")->required();
    app.add_option("-o,--out", options.out, "The folder to fill; other Ogg files in it are removed")->required();
    app.add_option("--cache", options.cache, "The cache")
        ->envname("TESSARIND_BAKE_CACHE")
        ->default_val("build/bake-cache");

    // On a bad command line or a call for help, the macro returns from main, so build sees only
    // complete options.
    CLI11_PARSE(app, argc, argv);
    build(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
