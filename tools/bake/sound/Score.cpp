#include "sound/Orchestra.h"
#include "sound/Settings.h"
#include "sound/Sources.h"
#include "sound/Studio.h"

#include <stdexcept>

namespace bake::sound {
namespace {

constexpr double ceilingDecibels = -2;

/// The line that tells the baker how to treat the piece, such as `%%bake level=-18 loop`.
Settings directiveOf(const std::string& score)
{
    for (const std::string& line : split(score, '\n'))
        if (line.starts_with("%%bake "))
            return Settings(line);
    throw std::runtime_error("the score has no '%%bake level=...' line");
}

std::string render(const std::string& score, const std::filesystem::path& soundFont)
{
    Settings directive = directiveOf(score);
    const double level = directive.number("level", {-60, -6});
    const bool loops = directive.flag("loop");
    directive.finish();

    Studio studio;
    auto [clip, barsEnd] = Orchestra(soundFont).perform(studio.toMidi(score));
    if (loops)
        wrapAround(clip, barsEnd);
    else
        trimTail(clip);
    master(clip, level, ceilingDecibels);
    // A loop also starts from silence once. Its dip is too short to hear under the downbeat that follows.
    fadeEdges(clip, 0.002, loops ? 0.002 : 0.3);
    return studio.encode(clip);
}

} // namespace

Source readScore(const std::filesystem::path& file, const std::string& text, const std::filesystem::path& soundFont)
{
    return {file.stem(), file, text, [=] { return render(text, soundFont); }};
}

} // namespace bake::sound
