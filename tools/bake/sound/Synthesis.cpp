#include "sound/Synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr double radiansPerHertz = 2 * std::numbers::pi / sampleRate;
constexpr double highestHertz = 16000;

/// A state-variable band-pass with unity gain at its centre, which stays stable while the centre moves.
class BandPass {
public:
    double operator()(double input, double centre, double sharpness)
    {
        const double g = std::tan(std::min(centre, highestHertz) * radiansPerHertz / 2);
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / sharpness));
        low_ += 2 * g * band;
        band_ = 2 * band - band_;
        return band / sharpness;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

template <class SampleAt>
Samples generate(const Take& take, SampleAt sampleAt)
{
    Samples samples(take.frames);
    for (std::size_t frame = 0; frame < take.frames; ++frame)
        samples[frame] = static_cast<float>(sampleAt(frame));
    return samples;
}

/// A rising saw in [-1, 1] whose drop is rounded over two samples, so that high voices do not alias.
double saw(double phase, double step)
{
    const double sinceDrop = std::max(0.0, 1 - phase / step);
    const double beforeDrop = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + sinceDrop * sinceDrop - beforeDrop * beforeDrop;
}

/// A phase in [0, 1) that goes round evenly; it starts at the end of a round, so that the first call begins one.
struct Round {
    double step;
    double phase = 1;

    /// Moves on by a sample, and tells whether a new round began.
    bool next()
    {
        phase += step;
        if (phase < 1)
            return false;
        phase -= 1;
        return true;
    }
};

/// A value in [-1, 1] that drifts smoothly to a new place at random, `hertz` times a second. Without dice it stays 0
/// and draws nothing, so that the sounds that do not use it come out as before.
class Straying {
public:
    Straying(Dice* dice, double hertz) : dice_(dice), round_{hertz / sampleRate} {}

    double operator()()
    {
        if (!dice_)
            return 0;
        if (round_.next()) {
            from_ = to_;
            to_ = dice_->roll();
        }
        return std::lerp(from_, to_, 0.5 - 0.5 * std::cos(std::numbers::pi * round_.phase));
    }

private:
    Dice* dice_;
    Round round_;
    double from_ = 0;
    double to_ = 0;
};

/// The flapping of a throat that growls: a train of swells of uneven height and spacing, some thirty a second.
/// Without dice it holds at 1.
class Rattle {
public:
    explicit Rattle(Dice* dice) : dice_(dice) {}

    double operator()()
    {
        if (!dice_)
            return 1;
        if (round_.next()) {
            round_.step = (30 + 9 * dice_->roll()) / sampleRate;
            height_ = 0.75 + 0.25 * dice_->roll();
        }
        const double swell = std::sin(std::numbers::pi * round_.phase);
        return height_ * swell * swell;
    }

private:
    Dice* dice_;
    Round round_{0};
    double height_ = 1;
};

} // namespace

Dice::Dice(const std::string& seed)
{
    std::seed_seq sequence(seed.begin(), seed.end());
    engine_.seed(sequence);
}

double Glide::at(double progress) const
{
    const double position = progress * static_cast<double>(hertz.size() - 1);
    const auto from = static_cast<std::size_t>(position);
    const std::size_t to = std::min(from + 1, hertz.size() - 1);
    return hertz[from] * std::pow(hertz[to] / hertz[from], position - static_cast<double>(from));
}

std::vector<Glide> formantsOf(const std::string& vowels, double size)
{
    constexpr std::string_view letters = "aeiou";
    constexpr std::array<double, 4> hertz[] = {
        {750, 1200, 2500, 3400}, {520, 1850, 2550, 3500}, {300, 2250, 3000, 3700},
        {500, 850, 2450, 3300},  {320, 750, 2300, 3200},
    };
    std::vector<Glide> formants(hertz[0].size());
    for (const char vowel : vowels) {
        const std::size_t row = letters.find(vowel);
        if (row == letters.npos)
            throw std::runtime_error("'say' takes only the letters a, e, i, o and u");
        for (std::size_t i = 0; i < formants.size(); ++i)
            formants[i].hertz.push_back(hertz[row][i] / size);
    }
    return formants;
}

Samples tone(const Take& take, const Glide& pitch)
{
    double angle = 0;
    return generate(take, [&](std::size_t frame) {
        angle += take.frequency(pitch, frame) * radiansPerHertz;
        return std::sin(angle);
    });
}

Samples noise(const Take& take, const Glide& band, double sharpness)
{
    BandPass first, second;
    return generate(take, [&](std::size_t frame) {
        const double centre = take.frequency(band, frame);
        const double evenLoudness = 1 / std::sqrt(centre);
        return second(first(take.dice.roll(), centre, sharpness), centre, sharpness) * evenLoudness;
    });
}

Samples pluck(const Take& take, const Glide& pitch)
{
    // Karplus and Strong's string: a burst of noise circles in a delay of one period and is dulled on each round.
    Samples string(take.frames);
    double burst = 0;
    for (std::size_t frame = 0; frame < take.frames; ++frame) {
        const double echo = static_cast<double>(frame) - sampleRate / take.frequency(pitch, frame);
        if (echo < 1) {
            burst = std::lerp(burst, take.dice.roll(), 0.3);
            string[frame] = static_cast<float>(burst);
            continue;
        }
        const auto whole = static_cast<std::size_t>(echo);
        const auto fraction = static_cast<float>(echo - std::floor(echo));
        string[frame] = 0.497f * (std::lerp(string[whole - 1], string[whole], fraction) +
                                  std::lerp(string[whole], string[whole + 1], fraction));
    }
    return string;
}

Samples strike(const Take& take, double pitch, const Material& material)
{
    Samples ringing(take.frames);
    double rank = 0;
    for (const double mode : material.modes) {
        const double hertz = pitch * take.transpose * mode * (1 + 0.02 * rank * take.dice.roll());
        const double decay = material.damping * rank++;
        const auto partial = [&](std::size_t frame) {
            return std::sin(hertz * radiansPerHertz * static_cast<double>(frame)) *
                   std::exp(-decay * take.progress(frame));
        };
        if (hertz < highestHertz)
            mixInto(ringing, generate(take, partial), 0, 1 / std::sqrt(rank));
    }

    Samples contact = noise(take, {{pitch * 3, pitch}}, 0.5);
    for (std::size_t frame = 0; frame < take.frames; ++frame)
        contact[frame] *= static_cast<float>(std::exp(-5 * take.progress(frame) / material.grit));
    mixInto(ringing, contact, 0, 4 * material.grit / peakOf(contact));
    return ringing;
}

Samples creak(const Take& take, const Glide& rate, double pitch)
{
    // Timber or rope under strain sticks and slips; each slip knocks on the body.
    constexpr std::array modes{1.0, 1.63, 2.71, 4.1};
    std::array<BandPass, modes.size()> body;
    double strain = 1;
    return generate(take, [&](std::size_t frame) {
        double slip = 0;
        strain += take.frequency(rate, frame) / sampleRate;
        if (strain >= 1) {
            strain = 0.12 * take.dice.roll();
            slip = 1 + 0.4 * take.dice.roll();
        }
        double sum = 0;
        for (std::size_t i = 0; i < modes.size(); ++i)
            sum += body[i](slip, pitch * take.transpose * modes[i], 14) / modes[i];
        return sum;
    });
}

Samples voice(const Take& take, const Glide& pitch, const Throat& throat)
{
    constexpr double quaverHertz = 8.5;
    constexpr double formantSharpness = 6;
    std::vector<BandPass> mouth(throat.formants.size());
    Straying straying(throat.wander > 0 ? &take.dice : nullptr, 5);
    Rattle rattle(throat.growl > 0 ? &take.dice : nullptr);
    double phase = 0;
    double jitter = 1;
    double strength = 1;
    double dulled = 0;
    bool weakBeat = false;
    return generate(take, [&](std::size_t frame) {
        const double quaver = throat.quaver * std::sin(quaverHertz * radiansPerHertz * static_cast<double>(frame));
        const double semitones = quaver + throat.wander * straying();
        const double hertz = take.frequency(pitch, frame) * std::exp2(semitones / 12) * jitter;
        const double step = hertz / sampleRate;
        phase += step;
        if (phase >= 1) {
            // No two beats of the vocal folds are alike, and in a growl every other one is weak.
            phase -= 1;
            weakBeat = !weakBeat;
            jitter = 1 + (0.006 + 0.045 * throat.rasp) * take.dice.roll();
            strength = 1 + throat.rasp * (0.4 * take.dice.roll() - (weakBeat ? 0.6 : 0));
            if (throat.sub > 0) {
                // A throat too big to hold its folds in step beats in pairs, which sounds an octave lower.
                const double stretch = 0.35 * throat.sub;
                jitter /= weakBeat ? 1 - stretch : 1 + stretch;
                strength *= weakBeat ? 1 - 0.6 * throat.sub : 1;
            }
        }
        double pulse = strength * saw(phase, step);
        if (throat.soft > 0) {
            // A big throat closes gently: above a corner that falls from 24 times the pitch to 1.5 times it, each
            // octave of overtones loses 6 dB more. The pulse keeps about its strength against the breath.
            const double corner = hertz * std::exp2(4 * (1 - throat.soft)) * 1.5;
            dulled += (1 - std::exp(-corner * radiansPerHertz)) * (pulse - dulled);
            pulse = dulled * (1 + 2 * throat.soft);
        }
        double source = pulse + 2 * throat.breath * phase * take.dice.roll();
        if (throat.growl > 0)
            source *= 1 - throat.growl + throat.growl * rattle();
        double sum = 0;
        for (std::size_t i = 0; i < mouth.size(); ++i) {
            const double formant = mouth[i](source, take.frequency(throat.formants[i], frame), formantSharpness);
            sum += i % 2 == 0 ? formant : -formant;
        }
        return sum;
    });
}

} // namespace bake::sound
