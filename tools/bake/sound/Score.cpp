#include "sound/Midi.h"
#include "sound/Orchestra.h"
#include "sound/Settings.h"
#include "sound/Sources.h"
#include "sound/Studio.h"

#include "common/Files.h"

#include <set>
#include <stdexcept>

namespace bake::sound {
namespace {

/// Room for what the encoder adds to the peaks.
constexpr double ceilingDecibels = -1.5;

/// The line that tells the baker how to treat the piece, such as `%%bake loudness=-17 loop drums=snare,conga`.
Settings directiveOf(const std::string& score)
{
    for (const std::string& line : split(score, '\n'))
        if (line.starts_with("%%bake "))
            return Settings(line);
    throw std::runtime_error("the score has no '%%bake loudness=...' line");
}

struct Directive {
    double loudness;
    bool loops;
    std::set<int> kit;
};

Directive readDirective(const std::string& score)
{
    Settings settings = directiveOf(score);
    Directive directive{.loudness = settings.number("loudness", {-40, -8}), .loops = settings.flag("loop")};
    for (const std::string& drum : split(settings.text("drums", ""), ','))
        directive.kit.insert(keyNamed(drum));
    settings.finish();
    return directive;
}

std::string render(const std::string& score, const std::filesystem::path& soundFont)
{
    const Directive directive = readDirective(score);
    Studio studio;
    const std::filesystem::path midiFile = studio.toMidi(score);
    checkKeys(keyEventsOf(readFile(midiFile)), directive.kit);

    auto [clip, barsEnd] = Orchestra(soundFont).perform(midiFile);
    if (directive.loops)
        wrapAround(clip, barsEnd);
    else
        trimTail(clip);
    masterLoudness(clip, directive.loudness, ceilingDecibels);
    // A loop also starts from silence once. Its dip is too short to hear under the downbeat that follows.
    fadeEdges(clip, 0.002, directive.loops ? 0.002 : 0.3);
    return studio.encode(clip);
}

} // namespace

std::set<int> drumKitOf(const std::string& score)
{
    return readDirective(score).kit;
}

Source readScore(const std::filesystem::path& file, const std::string& text, const std::filesystem::path& soundFont)
{
    return {file.stem(), file, text, [=] { return render(text, soundFont); }};
}

} // namespace bake::sound
