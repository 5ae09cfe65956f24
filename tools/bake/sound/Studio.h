#pragma once

#include "sound/Clip.h"

#include <filesystem>
#include <string>

namespace bake::sound {

/// The outside programs that one sound passes through, and a temporary folder for the files between them.
class Studio {
public:
    Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// Turns a score into a MIDI file. Even a warning throws: a bar of the wrong length puts the voices out of step.
    std::filesystem::path toMidi(const std::string& score);

    /// Runs the clip through a chain of SoX effects.
    Clip process(const Clip& clip, const std::vector<std::string>& effects);

    /// The bytes of an Ogg Vorbis file.
    std::string encode(const Clip& clip);

private:
    std::string sox(const Clip& clip, const std::string& format, const std::vector<std::string>& effects);
    std::string run(std::vector<std::string> command);

    std::filesystem::path folder_;
};

} // namespace bake::sound
