#include "platform/audio/Headroom.h"
#include "sound/Layer.h"
#include "sound/Sources.h"
#include "sound/Studio.h"

#include <fmt/format.h>

#include <regex>
#include <stdexcept>

namespace bake::sound {
namespace {

/// No one blow at full volume may set off the game's limiter.
constexpr double ceilingDecibels = platform::headroom::effectPeakDb;
/// What the ceiling may round off a sound's peak. More, and a blow loses its edge.
constexpr double mostShavedDecibels = 1.5;

/// Vorbis smears a sharp attack back in time, which would be a click at the very start of a file.
constexpr double leadInSeconds = 0.006;

/// One effect: layers, and SoX effects for their sum.
struct Recipe {
    Source source;
    double level = 0;
    double loopSeconds = 0;
    std::vector<Layer> layers;
    /// Room for a reverberation to ring out, and a filter for what no loudspeaker would play.
    std::vector<std::string> effects{"pad", "0", "2", "highpass", "45"};
};

Recipe readHeading(const std::string& line, const std::string& origin)
{
    static const std::regex id(R"(\w+)");
    Settings settings(line);
    if (!std::regex_match(settings.keyword(), id))
        throw std::runtime_error("an id is made of letters, digits and underscores");
    Recipe recipe{.source = {.id = settings.keyword(), .origin = origin},
                  .level = settings.number("level", {-60, -6}),
                  .loopSeconds = settings.number("loop", {0.1, 30}, 0)};
    settings.finish();
    return recipe;
}

void readLine(std::vector<Recipe>& recipes, const std::string& line, const std::string& origin,
              const std::filesystem::path& soundFont)
{
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty() || words[0].starts_with('#'))
        return;

    if (line.starts_with(words[0]))
        recipes.push_back(readHeading(line, origin));
    else if (recipes.empty())
        throw std::runtime_error("a layer must follow the id of a sound");
    else if (words[0] == "sox")
        recipes.back().effects.insert(recipes.back().effects.end(), words.begin() + 1, words.end());
    else
        recipes.back().layers.emplace_back(line, soundFont);
    recipes.back().source.text += line + '\n';
}

std::string render(const Recipe& recipe)
{
    Clip clip;
    Dice dice(recipe.source.id);
    for (const Layer& layer : recipe.layers)
        layer.addTo(clip.samples, dice);

    // SoX computes in whole numbers, so its filters and echoes need headroom.
    master(clip, -30, 0);
    Studio studio;
    clip = studio.process(clip, recipe.effects);

    const bool loops = recipe.loopSeconds > 0;
    if (loops)
        wrapAround(clip, framesIn(recipe.loopSeconds));
    else
        trimTail(clip);
    if (const double shaved = master(clip, recipe.level, ceilingDecibels); shaved > mostShavedDecibels)
        throw std::runtime_error(
            fmt::format("at this level the ceiling flattens its peaks by {:.1f} dB; lower the level", shaved));
    fadeEdges(clip, 0.002, loops ? 0.002 : 0.015);
    if (!loops)
        clip.samples.insert(clip.samples.begin(), framesIn(leadInSeconds), 0);
    return studio.encode(clip);
}

} // namespace

std::vector<Source> readRecipes(const std::filesystem::path& file, const std::string& text,
                                const std::filesystem::path& soundFont)
{
    std::vector<Recipe> recipes;
    int lineNumber = 0;
    for (const std::string& line : split(text, '\n')) {
        const std::string origin = fmt::format("{}:{}", file.string(), ++lineNumber);
        try {
            readLine(recipes, line, origin, soundFont);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", origin, error.what()));
        }
    }

    std::vector<Source> sources;
    for (const Recipe& recipe : recipes) {
        sources.push_back(recipe.source);
        sources.back().render = [recipe] { return render(recipe); };
    }
    return sources;
}

} // namespace bake::sound
