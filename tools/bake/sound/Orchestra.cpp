/*
 * Plays a sound font through FluidSynth straight into memory, either a whole MIDI file in stereo
 * or a few keys in mono. Both ways pull audio through record(), and it is this pulling that moves
 * the synthesiser's time on. Both are called on an Orchestra that is being given up, as notes may
 * still be sounding in it afterwards. Names of instruments, notes and drums become MIDI numbers by
 * tables and a small formula.
 */
#include "sound/Orchestra.h"

#include <fmt/format.h>

#include <map>
#include <regex>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr std::size_t blockFrames = 64;
constexpr double ringOutSeconds = 4;
constexpr int noteVelocity = 105;
constexpr int ticksPerBeat = 480; // as abc2midi writes them

const std::map<std::string, Instrument> instruments = {
    {"bass-drum", {8, 116}}, {"bassoon", {0, 70}}, {"bells", {0, 14}},       {"brass", {0, 61}},
    {"castanets", {8, 115}}, {"celesta", {0, 8}},  {"choir", {0, 52}},       {"drums", {128, 48}},
    {"dulcimer", {0, 15}},   {"harp", {0, 46}},    {"glockenspiel", {0, 9}}, {"horns", {0, 60}},
    {"kalimba", {0, 108}},   {"marimba", {0, 12}}, {"pan-flute", {0, 75}},   {"pizzicato", {0, 45}},
    {"taiko", {0, 116}},     {"timpani", {0, 47}}, {"trumpet", {0, 56}},     {"woodblock", {0, 115}},
};

const std::map<std::string, int> drums = {
    {"kick", 36},       {"snare", 38},          {"tambourine", 54},    {"cymbals", 57},
    {"slap-conga", 62}, {"conga", 63},          {"low-conga", 64},     {"maracas", 70},
    {"claves", 75},     {"high-woodblock", 76}, {"low-woodblock", 77}, {"triangle", 81},
};

fluid_settings_t* offlineSettings()
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    // Every sample is unpacked as the font loads. Unpacking them only when a note asks for them is quicker, but the
    // synthesisers of several threads then share them unsafely, and a score came out differently from bake to bake.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.65);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings, "synth.reverb.width", 1);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
    fluid_settings_setint(settings, "player.reset-synth", 0);
    return settings;
}

} // namespace

Instrument instrumentNamed(const std::string& name)
{
    if (!instruments.contains(name))
        throw std::runtime_error(fmt::format("there is no instrument '{}'", name));
    return instruments.at(name);
}

int keyNamed(const std::string& name)
{
    if (drums.contains(name))
        return drums.at(name);

    static const std::regex note("([A-G])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, note))
        throw std::runtime_error(fmt::format("'{}' is neither a note nor a drum", name));
    // The place of a letter in this text is its semitone above C: D is at 2, E at 4, F at 5.
    const auto semitone = static_cast<int>(std::string_view("C D EF G A B").find(parts.str(1)));
    // A4 gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
    return 12 * (std::stoi(parts.str(3)) + 1) + semitone + (parts[2] == "#") - (parts[2] == "b");
}

Orchestra::Orchestra(const std::filesystem::path& soundFont)
    : settings_(offlineSettings(), delete_fluid_settings), synth_(new_fluid_synth(settings_.get()), delete_fluid_synth),
      font_(fluid_synth_sfload(synth_.get(), soundFont.c_str(), false))
{
    if (font_ == FLUID_FAILED)
        throw std::runtime_error(fmt::format("cannot load the sound font {}", soundFont.string()));
}

Orchestra::Performance Orchestra::perform(const std::filesystem::path& midiFile) &&
{
    // Deleted on return, while the synthesiser it drives still exists.
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth_.get()),
                                                                                 delete_fluid_player);
    fluid_player_add(player.get(), midiFile.c_str());
    fluid_player_play(player.get());

    Clip clip{.channels = 2};
    // The player advances only as audio is rendered, so this loop is what plays the file. Small
    // blocks let it notice the end soon.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING)
        record(clip.samples, blockFrames);
    // Lets the last notes and the reverb die away. This tail comes on top of the length in beats
    // that is returned with the clip.
    record(clip.samples, framesIn(ringOutSeconds));

    // abc2midi ends each track a few ticks late; the division drops them.
    const int beats = fluid_player_get_total_ticks(player.get()) / ticksPerBeat;
    // The tempo is in microseconds to the beat. At 500000, 1927 ticks count as 4 beats of half a
    // second, or 88200 frames. This one tempo is used for the whole length.
    const double beatSeconds = fluid_player_get_midi_tempo(player.get()) / 1e6;
    return {std::move(clip), framesIn(beats * beatSeconds)};
}

Samples Orchestra::play(Instrument instrument, const std::vector<int>& keys, std::size_t step, std::size_t frames) &&
{
    // The -1 stands for all effects groups, so the notes are recorded dry.
    fluid_synth_reverb_on(synth_.get(), -1, false);
    fluid_synth_program_select(synth_.get(), 0, font_, instrument.bank, instrument.program);

    Samples stereo;
    // No key is let go, so each may ring on under the next. A step of 0 records nothing in between
    // and makes a chord.
    for (const int key : keys) {
        fluid_synth_noteon(synth_.get(), 0, key, noteVelocity);
        record(stereo, step);
    }
    // Gives the loop below enough frames whatever the step: 3 keys 11025 frames apart with 44100
    // wanted make 77175, of which the first 44100 are kept.
    record(stereo, frames);

    // The two sides are added without halving, since Layer scales by the peak anyway.
    Samples mono(frames);
    for (std::size_t frame = 0; frame < frames; ++frame)
        mono[frame] = stereo[2 * frame] + stereo[2 * frame + 1];
    return mono;
}

void Orchestra::record(Samples& stereo, std::size_t frames)
{
    stereo.resize(stereo.size() + 2 * frames);
    // Taken after the resize, which may move the samples.
    float* start = stereo.data() + stereo.size() - 2 * frames;
    // Left and right start at offsets 0 and 1 and step by 2, which interleaves them.
    fluid_synth_write_float(synth_.get(), static_cast<int>(frames), start, 0, 2, start, 1, 2);
}

} // namespace bake::sound
