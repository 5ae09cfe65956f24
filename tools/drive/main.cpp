/*
 * Turns the command line into options for a headless game, plays the script on it and reports
 * through the exit code. A veteran's saved game, if asked for, is written to the save folder
 * before the playing game exists. The script's output and the sound measurements go to standard
 * output, problems to standard error.
 */
#include "drive/Recorder.h"
#include "drive/Script.h"
#include "drive/Veteran.h"
#include "platform/TemporaryFolder.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

/// Answers whether every step worked and nothing was found missing.
bool play(const platform::HeadlessOptions& options, std::istream& script, bool trace, const std::string& recording,
          bool apart)
{
    drive::Driver driver(options, trace ? &std::cout : nullptr);
    // Declared after the driver, so it is destroyed before the host it records.
    std::optional<drive::Recorder> recorder;
    if (!recording.empty())
        recorder.emplace(driver.host(), recording, apart);
    std::vector<std::string> problems;
    // A failed step is caught here rather than in `main`, so that the sound summary and the faults
    // are still reported.
    try {
        drive::runScript(driver, script, std::cout);
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
    }
    if (recorder)
        std::cout << "heard " << recorder->meter().summary() << "; " << recorder->describeLimiter() << '\n';
    for (const std::string& fault : drive::Driver::takeFaults())
        problems.push_back("fault: " + fault);
    for (const std::string& problem : problems)
        std::cerr << problem << '\n';
    return problems.empty();
}

} // namespace

int main(int argc, char** argv)
try {
    platform::HeadlessOptions options;
    std::string scriptPath;
    std::pair size{1280, 800};
    bool trace = false;
    // -1 stands for no veteran, because 0 is a valid count: a player without wins who has finished
    // the tutorials.
    int levelsWon = -1;

    CLI::App app("Plays Tessarind by script, without a display and faster than real time.");
    app.footer("Steps, one a line, with positions in window pixels:\n" + drive::describeSteps());
    // A lone - names no existing file, so it needs a check of its own.
    app.add_option("script", scriptPath, "The script, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    app.add_option("--size", size, "The window, 1280x800 by default")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_flag("--touch", options.touch, "Play by touch instead of the mouse");
    app.add_option("--seed", options.seed, "The start of the random sequence");
    app.add_option("--saves", options.saveFolder, "The folder of the saved games, a temporary one by default");
    app.add_option("--veteran", levelsWon, "Start with the saved game of a player who has won so many levels")
        ->check(CLI::Range(0, drive::Veteran::wholeCampaign));
    app.add_flag("--trace", trace, "Print each shouted message, sound and log line with its time");
    std::string recording;
    app.add_option("--record", recording,
                   "Mix the sound as a loudspeaker would get it into this file of 32-bit float stereo samples at "
                   "44.1 kHz, and tell how loud it was");
    bool apart = false;
    app.add_flag("--apart", apart, "With --record, write the effects and the music alone beside it as well")
        ->needs("--record");
    // Returns from `main` by itself after a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    std::tie(options.width, options.height) = size;
    // Declared outside the condition, so that the folder lasts until the play is over.
    std::optional<platform::TemporaryFolder> temporarySaves;
    if (options.saveFolder.empty())
        options.saveFolder = temporarySaves.emplace().path();

    // Needs the save folder settled above, since that is how the records reach the game. The block
    // ends this host before `play` makes its own.
    if (levelsWon >= 0) {
        const drive::Veteran veteran(levelsWon, options.seed);
        platform::HeadlessHost host(options);
        veteran.moveInto(host);
    }

    // For - this stream goes unused and standard input is read.
    std::ifstream file(scriptPath);
    return play(options, scriptPath == "-" ? std::cin : file, trace, recording, apart) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
