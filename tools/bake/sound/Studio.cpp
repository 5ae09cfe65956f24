/*
 * Runs abc2midi and SoX as child processes and passes data to and from them through files in a
 * temporary folder that lives as long as the object. Both process() and encode() go through sox(),
 * and run() starts the programs and waits for them. File names are fixed and overwritten by the
 * next call, so calls on one Studio must not overlap.
 */
#include "sound/Studio.h"

#include "common/Files.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace bake::sound {

Studio::Studio()
{
    // mkdtemp writes the real name over the X's in place.
    std::string pattern = std::filesystem::temp_directory_path() / "tessarind-sound-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    folder_ = pattern;
}

Studio::~Studio()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path Studio::toMidi(const std::string& score)
{
    writeFile(folder_ / "score.abc", score);
    const std::string remarks = run({"abc2midi", folder_ / "score.abc", "-o", folder_ / "score.mid"});
    // npos is the largest value, so min gives the earlier match, or npos if neither word occurs.
    if (const std::size_t start = std::min(remarks.find("Error"), remarks.find("Warning")); start != remarks.npos)
        throw std::runtime_error(remarks.substr(start));
    return folder_ / "score.mid";
}

Clip Studio::process(const Clip& clip, const std::vector<std::string>& effects)
{
    const std::string bytes = sox(clip, "f32", effects);
    // The output is bare floats without a header, so the channel count is taken from the input; an
    // effect that changed it would garble the result.
    Clip result{Samples(bytes.size() / sizeof(float)), clip.channels};
    std::memcpy(result.samples.data(), bytes.data(), result.samples.size() * sizeof(float));
    return result;
}

std::string Studio::encode(const Clip& clip)
{
    return sox(clip, "ogg", {});
}

std::string Studio::sox(const Clip& clip, const std::string& format, const std::vector<std::string>& effects)
{
    // Raw samples carry no header: the extension gives their encoding, and the rate and channels
    // must stand before the input's name.
    const std::filesystem::path input = folder_ / "in.f32";
    const std::filesystem::path output = folder_ / ("out." + format);
    writeFile(input, {reinterpret_cast<const char*>(clip.samples.data()), clip.samples.size() * sizeof(float)});

    // -R fixes the random numbers, among them the serial number of an Ogg stream; -C is the Vorbis quality.
    std::vector<std::string> command{
        "sox", "-R", "-r", std::to_string(sampleRate), "-c", std::to_string(clip.channels), input, "-C", "4", output};
    command.insert(command.end(), effects.begin(), effects.end());
    run(std::move(command));
    return readFile(output);
}

std::string Studio::run(std::vector<std::string> command)
{
    // These pointers lead into the strings of command, which must stay unchanged until the spawn.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::filesystem::path log = folder_ / "log";
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This must follow the opening of the log, so that errors land in the same file.
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // A nonzero status covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], readFile(log)));
    return readFile(log);
}

} // namespace bake::sound
