/*
 * Turns a line of settings into a sound that can be mixed into a longer piece. The constructor
 * reads the line once: first the generator, chosen by keyword, then the envelope and the repeats.
 * For each repeat, addTo rolls dice for time, pitch and level, calls the generator, shapes the
 * result and adds it to the mix. Levels are set relative to the measured peak, so a generator's
 * own loudness does not matter.
 */
#include "sound/Layer.h"

#include "sound/Orchestra.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr Range hertz{5, 12000};
constexpr Range seconds{0, 10};
constexpr Range share{0, 1};

const std::map<std::string, Material> materials = {
    {"wood", {.modes = {1, 1.72, 2.57, 3.9, 5.4}, .damping = 2.5, .grit = 0.35}},
    {"stone", {.modes = {1, 1.31, 1.83, 2.3, 2.96, 3.7}, .damping = 4, .grit = 1}},
    {"metal", {.modes = {1, 1.47, 2.09, 2.76, 3.62, 5.4}, .damping = 0.5, .grit = 0.1}},
};

using Generator = std::function<Samples(const Take&)>;

Generator readNotes(Settings& settings, const std::filesystem::path& soundFont)
{
    const Instrument instrument = instrumentNamed(settings.keyword());
    // With a step of 0 the keys sound together as a chord; with 0.25 they begin 11025 frames
    // apart.
    const std::size_t step = framesIn(settings.number("step", seconds, 0));
    std::vector<int> keys;
    for (const std::string& name : split(settings.text("play"), ','))
        keys.push_back(keyNamed(name));
    // Repeats of the layer share one recording.
    return [=, recording = Samples()](const Take& take) mutable {
        if (recording.empty())
            recording = Orchestra(soundFont).play(instrument, keys, step, take.frames);
        return recording;
    };
}

// The binds copy their arguments, so the settings are read here, while the line is at hand, and
// not when the sound is made. A keyword that names no generator or material is tried as an
// instrument.
Generator readGenerator(Settings& settings, const std::filesystem::path& soundFont)
{
    using std::placeholders::_1;
    const auto glide = [&](const std::string& name) { return Glide{settings.numbers(name, hertz)}; };
    const std::string& kind = settings.keyword();

    if (kind == "tone")
        return std::bind(tone, _1, glide("pitch"));
    if (kind == "pluck")
        return std::bind(pluck, _1, glide("pitch"));
    if (kind == "noise")
        return std::bind(noise, _1, glide("band"), settings.number("q", {0.1, 100}, 0.7));
    if (kind == "creak")
        return std::bind(creak, _1, glide("rate"), settings.number("pitch", hertz));
    if (materials.contains(kind))
        return std::bind(strike, _1, settings.number("pitch", hertz), materials.at(kind));
    if (kind == "voice")
        return std::bind(voice, _1, glide("pitch"),
                         Throat{.formants = formantsOf(settings.text("say"), settings.number("size", {0.3, 4}, 1)),
                                .rasp = settings.number("rasp", share, 0),
                                .breath = settings.number("breath", share, 0.15),
                                .quaver = settings.number("quaver", {0, 12}, 0),
                                .wander = settings.number("wander", {0, 12}, 0),
                                .growl = settings.number("growl", share, 0),
                                .soft = settings.number("soft", share, 0),
                                .sub = settings.number("sub", share, 0)});
    return readNotes(settings, soundFont);
}

} // namespace

Layer::Layer(const std::string& line, const std::filesystem::path& soundFont)
{
    Settings settings(line);
    generate_ = readGenerator(settings, soundFont);
    start_ = settings.number("at", seconds, 0);
    length_ = settings.number("for", {0.005, seconds.most});
    // The hold may fill only what the attack leaves of the length, so the three are read in this
    // order. A length of 1 and an attack of 0.2 leave at most 0.8 to hold.
    attack_ = settings.number("attack", {0, length_}, 0.001);
    hold_ = settings.number("hold", {0, length_ - attack_}, 0);
    gain_ = settings.number("gain", {-60, 20}, 0);
    drive_ = settings.number("drive", {0, 20}, 0);
    flutter_ = settings.number("flutter", {0, 200}, 0);
    reverse_ = settings.flag("reverse");
    count_ = static_cast<int>(settings.number("count", {1, 500}, 1));
    over_ = settings.number("over", seconds, 0);
    scatter_ = settings.number("scatter", share, 0);
    bend_ = settings.number("bend", {-36, 36}, 0);
    fade_ = settings.number("fade", {-60, 60}, 0);
    settings.finish();
}

void Layer::addTo(Samples& mix, Dice& dice) const
{
    constexpr double scatterSemitones = 9;
    constexpr double scatterDecibels = 4;
    for (int repeat = 0; repeat < count_; ++repeat) {
        // Without scatter, 4 repeats over 2 seconds start at 0, 0.5, 1 and 1.5. The clamp keeps a
        // scattered repeat from starting before the layer does. The dice are rolled even when
        // scatter is 0, so that setting does not shift the rolls that follow.
        const double progress = std::max(0.0, repeat + scatter_ * dice.roll()) / count_;
        const double semitones = bend_ * progress + scatter_ * scatterSemitones * dice.roll();
        const double decibels = gain_ - fade_ * progress + scatter_ * scatterDecibels * dice.roll();

        Samples samples = generate_({framesIn(length_), std::exp2(semitones / 12), dice});
        // Checked before shape(), which divides by the peak.
        if (peakOf(samples) == 0)
            throw std::runtime_error("a layer is silent; is a note out of its instrument's range?");
        shape(samples);
        // The envelope has changed the peak, so it is measured again: at -6 dB the repeat peaks at
        // about 0.5 whatever its shape.
        mixInto(mix, samples, framesIn(start_ + over_ * progress), fromDecibels(decibels) / peakOf(samples));
    }
}

void Layer::shape(Samples& samples) const
{
    const double peak = peakOf(samples);
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double time = static_cast<double>(frame) / sampleRate;
        // Stays 1 during the hold. The fall after it is cubed: halfway through, an eighth is left.
        double envelope = 1;
        // Rises along a squared sine, reaching 0.5 at half the attack. With an attack of 0 no time
        // is below it, so nothing is divided by zero.
        if (time < attack_)
            envelope = std::pow(std::sin(time / attack_ * std::numbers::pi / 2), 2);
        else if (time > attack_ + hold_)
            envelope = std::pow((length_ - time) / (length_ - attack_ - hold_), 3);
        // Swings between 1 and 0.2; at 0 Hz the cosine stays 1 and the envelope is left alone.
        envelope *= 0.6 + 0.4 * std::cos(2 * std::numbers::pi * flutter_ * time);

        const double sample = samples[frame] / peak;
        // A drive of 2 turns 0.5 into 0.76 and 1 into 0.96. A drive of 0 has to bypass tanh, which
        // would give silence.
        samples[frame] = static_cast<float>(envelope * (drive_ > 0 ? std::tanh(drive_ * sample) : sample));
    }
    // Comes last, so that the envelope is turned round too and the sound swells towards its end.
    if (reverse_)
        std::ranges::reverse(samples);
}

} // namespace bake::sound
