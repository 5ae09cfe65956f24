#pragma once

#include "sound/Settings.h"
#include "sound/Synthesis.h"

#include <filesystem>
#include <functional>

namespace bake::sound {

/// One line of a recipe: a generator, shaped in time and sounded once or many times over.
class Layer {
public:
    /// Throws if the line makes no sense.
    Layer(const std::string& line, const std::filesystem::path& soundFont);

    void addTo(Samples& mix, Dice& dice) const;

private:
    void shape(Samples& samples) const;

    std::function<Samples(const Take&)> generate_;

    double start_;   ///< seconds
    double length_;  ///< seconds
    double attack_;  ///< seconds
    double hold_;    ///< seconds
    double gain_;    ///< dB
    double drive_;   ///< how hard it is pushed into saturation
    double flutter_; ///< Hz
    bool reverse_;

    int count_;
    double over_;    ///< seconds in which the repeats begin
    double scatter_; ///< 0 repeats like a clock, 1 like falling rubble
    double bend_;    ///< semitones from the first repeat to the last
    double fade_;    ///< dB lost from the first repeat to the last
};

} // namespace bake::sound
