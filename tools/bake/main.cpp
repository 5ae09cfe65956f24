/*
 * Parses the command line into one set of options and runs one of three subcommands, which bake
 * atlases, draw a contact sheet or draw a single frame. The art root is settled before any of them
 * runs, since all three work from it. Exceptions thrown on the way end in main as a message and a
 * failing exit code.
 */
#include "art/Build.h"
#include "art/Composer.h"
#include "art/ContactSheet.h"

#include <CLI/CLI.hpp>

namespace {

using namespace bake;

/// The `content/art` of the source tree in which the program is run.
fs::path findArtRoot()
{
    // The walk ends at the root folder, which has no relative path. Started in /src/content/art,
    // it tries that folder and /src/content before it succeeds in /src.
    for (fs::path folder = fs::current_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "content/art"))
            return folder / "content/art";
    fail("there is no content/art here or above; give --art");
}

void build(BuildOptions options)
{
    // Counts on the canonical art root that main sets: /src/content/art puts the cache in
    // /src/build/bake-cache.
    if (options.cache.empty())
        options.cache = options.artRoot / "../../build/bake-cache";
    const auto [atlases, baked] = buildAtlases(options);
    fmt::print("{} atlases: {} baked, {} from the cache\n", atlases, baked, atlases - baked);
}

void writeSheet(const BuildOptions& job, const SheetOptions& options)
{
    const auto [image, notes] = makeContactSheet(findAtlases(job.artRoot, job.ids), job.artRoot, options);
    writeFile(job.out, image.png());
    for (const std::string& note : notes)
        fmt::print("{}\n", note);
    fmt::print("{}: {} x {}\n", job.out.string(), image.width(), image.height());
}

void writeFrame(const BuildOptions& job, const std::string& id, const std::string& name, double scale)
{
    const Atlas atlas = findAtlases(job.artRoot, {id}).front();
    const auto frames = atlas.frames();
    const auto frame = std::ranges::find(frames, name, &Frame::name);
    if (frame == frames.end())
        fail("'{}' has no frame '{}'", id, name);
    Drawings drawings(job.artRoot);
    writeFile(job.out, renderFrame(atlas, *frame, drawings, scale).image.png());
}

} // namespace

int main(int argc, char** argv)
try {
    BuildOptions job;
    SheetOptions view;
    std::string id, frameName;

    CLI::App app("Bakes the art of Tessarind. See docs/CONTENT.md.");
    // Exactly one subcommand must be given. Fallthrough lets the shared options follow it, as in
    // build --out x; subcommands take this setting over as they are added, so it has to be made
    // first.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--art", job.artRoot, "The sources (default: content/art of this source tree)");
    app.add_option("-o,--out", job.out, "The file or folder to write")->required();
    app.add_option("--scale", view.scale, "Pixels to the design unit in a sheet or frame")->check(CLI::PositiveNumber);

    auto* buildCommand = app.add_subcommand("build", "Bake atlases");
    buildCommand->add_option("ids", job.ids, "Atlases (default: all)");
    buildCommand->add_option("--built-in", job.builtIn, "The folder for what is compiled into the game");
    // A value on the command line wins over the environment variable.
    buildCommand->add_option("--cache", job.cache, "Default: build/bake-cache")->envname("TESSARIND_BAKE_CACHE");

    auto* sheetCommand = app.add_subcommand("sheet", "Draw a contact sheet");
    sheetCommand->add_option("ids", job.ids, "Atlases; * stands for anything")->required();
    sheetCommand->add_option("--only", view.only, "Frames to show");
    sheetCommand->add_option("--every", view.every, "Show every nth frame")->check(CLI::PositiveNumber);
    sheetCommand->add_option("--width", view.width, "Pixels in a row");
    sheetCommand->add_option("--paper", view.paper, "The colour behind the frames");

    auto* frameCommand = app.add_subcommand("frame", "Draw one frame");
    frameCommand->add_option("id", id, "The atlas")->required();
    frameCommand->add_option("name", frameName, "The frame")->required();

    // Returns from main at once after a request for help or a bad command line, so nothing below
    // sees half-read options.
    CLI11_PARSE(app, argc, argv);
    // Fails on a folder that does not exist, which stops a mistyped --art here.
    job.artRoot = fs::canonical(job.artRoot.empty() ? findArtRoot() : job.artRoot);
    if (*buildCommand)
        build(job);
    else if (*sheetCommand)
        writeSheet(job, view);
    else
        writeFrame(job, id, frameName, view.scale);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
