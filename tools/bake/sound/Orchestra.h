#pragma once

#include "sound/Clip.h"

#include <fluidsynth.h>

#include <filesystem>
#include <memory>
#include <string>

namespace bake::sound {

/// A preset of the sound font.
struct Instrument {
    int bank;
    int program;
};

/// The instrument that recipes call `name`.
Instrument instrumentNamed(const std::string& name);

/// The MIDI key of a note such as "F#4", or of a drum such as "tambourine".
int keyNamed(const std::string& name);

/// Sampled instruments: FluidSynth with a General MIDI sound font. It plays once, so that nothing rings on from
/// one sound into the next.
class Orchestra {
public:
    explicit Orchestra(const std::filesystem::path& soundFont);

    /// A piece with its reverberation, and the frame at which its last bar ends.
    struct Performance {
        Clip clip;
        std::size_t barsEnd;
    };

    Performance perform(const std::filesystem::path& midiFile) &&;

    /// Dry mono notes that enter `step` frames apart and are held to the end.
    Samples play(Instrument instrument, const std::vector<int>& keys, std::size_t step, std::size_t frames) &&;

private:
    void record(Samples& stereo, std::size_t frames);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
    int font_;
};

} // namespace bake::sound
