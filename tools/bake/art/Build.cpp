/*
 * Bakes atlases into texture files, several at a time. For each atlas, buildAtlases() forms a
 * recipe text and asks the cache for the files, handing it bakeAtlas() to call if it needs them
 * made. Baking renders every frame, packs the images on a sheet and returns the files along with
 * the drawings it consulted. The files are written out whether they were baked or fetched.
 */
#include "art/Build.h"

#include "art/Composer.h"
#include "art/Packer.h"
#include "common/Cache.h"
#include "common/Parallel.h"

#include <atomic>

namespace bake {
namespace {

constexpr double standardScale = 0.5;
constexpr double hdScale = 1;

constexpr std::string_view settings = R"(  <setting id="standard"><file>png</file><size>standard</size></setting>
  <setting id="standardATF"><file>png</file><file>atf</file><size>standard</size></setting>
  <setting id="retina"><file>png</file><size>standard</size><size>hd</size></setting>
)";

Cache::Product bakeAtlas(const Atlas& atlas, const fs::path& artRoot)
{
    Drawings drawings(artRoot);
    Cache::Files files;
    const auto bakeSize = [&](const std::string& stem, double scale) {
        Packer packer;
        for (const Frame& frame : atlas.frames())
            packer.add(frame.name, renderFrame(atlas, frame, drawings, scale).image);
        const Packer::Sheet sheet = packer.pack(stem + ".png");
        files[stem + ".xml"] = sheet.description;
        files[stem + ".png"] = sheet.image.png();
        if (atlas.setting() == "standardATF")
            files[stem + ".atf"] = sheet.image.dds();
    };
    atLine(atlas.line, [&] {
        bakeSize(atlas.stem(), standardScale);
        if (atlas.setting() == "retina")
            bakeSize(atlas.stem() + "-hd", hdScale);
    });
    // Asked for after all sizes are baked, so that the list covers the drawings used by any of
    // them.
    return {std::move(files), drawings.consulted()};
}

std::string textureList(const std::vector<Atlas>& atlases)
{
    std::string xml = fmt::format("<library>\n{}", settings);
    for (const Atlas& atlas : atlases)
        if (!atlas.builtIn())
            xml += fmt::format("  <atlas id=\"{}\" path=\"{}\" auto=\"{}\" groups=\"{}\" setting=\"{}\"/>\n",
                               escapeXml(atlas.id()), escapeXml(atlas.stem()), atlas.line.has("auto"),
                               escapeXml(atlas.line.option("groups").value_or("")), atlas.setting());
    return xml + "</library>\n";
}

} // namespace

BuildCounts buildAtlases(const BuildOptions& options)
{
    const auto atlases = findAtlases(options.artRoot, options.ids);
    const Cache cache(options.cache, options.artRoot);
    const fs::path builtIn = options.builtIn.empty() ? options.out / "builtin" : options.builtIn;

    // Atomic because bakes on several threads may count at once.
    std::atomic<std::size_t> baked = 0;
    inParallel(atlases.size(), [&](std::size_t index) {
        const Atlas& atlas = atlases[index];
        // The path is taken relative to the art root, so this part of the recipe stays the same
        // when the whole tree moves.
        const std::string recipe = atlas.description.lexically_relative(options.artRoot).string() + '\n' +
                                   atlas.line.summary() + atlas.repertoire->summary;
        const auto bake = [&] {
            ++baked;
            return bakeAtlas(atlas, options.artRoot);
        };
        for (const auto& [name, bytes] : cache.fetch(recipe, bake))
            writeFile((atlas.builtIn() ? builtIn / "textures" : options.out) / name, bytes);
    });
    // A list made from a few chosen atlases would lack all the others, so a partial build leaves
    // the existing one alone.
    if (options.ids.empty())
        writeFile(builtIn / "textures.xml", textureList(atlases));
    return {atlases.size(), baked};
}

} // namespace bake
