/*
 * Runs a whole campaign from the command line and turns the outcome into an exit status. main
 * fills the options and hands them to play, which builds the driver, the optional recorder and the
 * campaign, in that order, and prints the reports once the campaign ends or gets stuck. When
 * listening, an event observer and the options' aside hook share local variables of play to
 * measure each battle's loudness.
 */
#include "autoplay/Campaign.h"
#include "drive/Recorder.h"
#include "platform/Clock.h"
#include "playloom/core/plDispatcher.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <numeric>
#include <set>

namespace {

/// Answers whether every level was won and nothing was found missing.
/// Room for a loudspeaker's converter, which rises between the samples.
constexpr double highestTruePeak = -1;
/// A dip of a dB or two under the sharpest blow passes unnoticed; one of 6 dB takes the music away with it.
constexpr double deepestLimiterDipDb = -6;
/// A game played on a computer sits at about -23 LUFS, and no battle may stray far from it, nor the battles on average.
constexpr double battleLoudness = -23;
constexpr double battleLoudnessTolerance = 2;
constexpr double meanLoudnessTolerance = 2;

/// What the loudspeakers got over the whole campaign, and in its loudest minute.
std::string describeLoudness(const meter::Loudness& heard)
{
    // The same 60 is the length of the stretch and the divisor for its start time: a start at 135
    // seconds is printed as 2:15.
    constexpr double minute = 60;
    const meter::Loudness::Stretch loudest = heard.loudestStretch(minute);
    return fmt::format("heard {:.1f} LUFS integrated, {:.1f} LUFS in the loudest minute (from {:.0f}:{:02.0f}), true "
                       "peak {:.1f} dBTP, sample peak {:.1f} dBFS, {} clipped samples",
                       heard.integrated(), loudest.lufs, std::floor(loudest.startSeconds / minute),
                       std::fmod(loudest.startSeconds, minute), heard.truePeak(), heard.samplePeak(),
                       heard.clippedSamples());
}

// True needs all three: a finished campaign, no faults from the driver and, when listening, sound
// within the limits. The options are taken by value because the aside hook is added to them here.
bool play(autoplay::Campaign::Options options, bool touch, bool trace, bool listen)
{
    const auto began = std::chrono::steady_clock::now();
    drive::Driver driver({.width = 1280, .height = 800, .touch = touch, .seed = options.seed},
                         trace ? &std::cout : nullptr);
    // This and the variables below are captured by reference in the hooks, so they are declared
    // before the campaign and outlive it.
    std::optional<drive::Recorder> recorder;
    double battleStartSeconds = 0;
    int battlesOffTheirLoudness = 0;
    std::vector<double> battleLoudnesses;
    if (listen) {
        recorder.emplace(driver.host());
        // Each "StartPlay" moves the mark, so a battle is measured from the latest one, in the
        // recorder's own seconds.
        plDispatcher::observe([&](const plShoutEvent& event) {
            if (event.name == "StartPlay")
                battleStartSeconds = recorder->seconds();
        });
        // Besides returning the text, each call records the loudness for the mean and counts a
        // stray battle. At -20.5 LUFS a battle is 2.5 away from -23, more than the tolerance of 2,
        // and is marked. The hook has to be set before the campaign is built from the options.
        options.aside = [&] {
            const meter::Loudness& heard = recorder->meter();
            const double end = heard.seconds();
            const double lufs = heard.integratedBetween(battleStartSeconds, end);
            battleLoudnesses.push_back(lufs);
            const bool offItsLoudness = std::abs(lufs - battleLoudness) > battleLoudnessTolerance;
            battlesOffTheirLoudness += offItsLoudness ? 1 : 0;
            return fmt::format("  heard {:5.1f} LUFS, true peak {:5.1f} dBTP{}", lufs,
                               heard.truePeakBetween(battleStartSeconds, end),
                               offItsLoudness ? "  off a game's loudness" : "");
        };
    }
    autoplay::Campaign campaign(driver, options, std::cout);

    bool finished = false;
    // An exception ends the play but not the program's report: finished stays false, and the
    // faults, ledger and summary below are still printed.
    try {
        finished = campaign.play();
    } catch (const std::exception& error) {
        std::cerr << "stuck: " << error.what() << '\n';
    }

    const auto faults = drive::Driver::takeFaults();
    // The set prints repeated faults once, in sorted order; the verdict at the end looks at the
    // full list.
    for (const std::string& fault : std::set(faults.begin(), faults.end()))
        std::cerr << "fault: " << fault << '\n';

    // The clock's milliseconds become seconds here. 3600 seconds played in 60 seconds of
    // steady_clock time is reported as 60 times real time.
    const double played = platform::now() / 1000;
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (options.ledger)
        fmt::print("{}\n", campaign.ledger());
    fmt::print("played {:.0f} minutes in {:.1f} seconds, {:.0f} times real time\n{}\n", played / 60, took,
               played / took, campaign.summary());
    // Without a recorder this stays true, so sound cannot fail a run that did not listen.
    bool heardWell = true;
    if (recorder) {
        const meter::Loudness& heard = recorder->meter();
        fmt::print("{}\n{}\n", describeLoudness(heard), recorder->describeLimiter());
        // With no battle measured, the target itself stands in for the mean. That avoids dividing
        // by zero and lets the mean's test pass.
        const double meanLoudness = battleLoudnesses.empty()
                                        ? battleLoudness
                                        : std::accumulate(battleLoudnesses.begin(), battleLoudnesses.end(), 0.0) /
                                              static_cast<double>(battleLoudnesses.size());
        fmt::print("the battles at {:.1f} LUFS on average\n", meanLoudness);
        if (battlesOffTheirLoudness > 0)
            fmt::print("{} battles not within {} LU of {} LUFS\n", battlesOffTheirLoudness, battleLoudnessTolerance,
                       battleLoudness);
        // The limiter is there for the moment that nobody foresaw; one that dips often or deep pumps the music.
        const bool limiterRests =
            std::ranges::none_of(recorder->limiterDips(), [](double dip) { return dip < deepestLimiterDipDb; });
        // One breach is enough to fail: a true peak above -1 dB, a single clipped sample, one
        // stray battle, a stray mean or one limiter dip below -6 dB.
        heardWell = heard.truePeak() <= highestTruePeak && heard.clippedSamples() == 0 &&
                    battlesOffTheirLoudness == 0 && std::abs(meanLoudness - battleLoudness) <= meanLoudnessTolerance &&
                    limiterRests;
    }
    return finished && faults.empty() && heardWell;
}

} // namespace

// The function's try block also catches what play does not, such as an exception while the driver
// is being set up, and turns it into a message and a failing status.
int main(int argc, char** argv)
try {
    autoplay::Campaign::Options options;
    bool touch = false;
    bool trace = false;

    CLI::App app("Plays the campaign of Tessarind from a new profile, by taps and drags alone.");
    // Defaults set here apply only to options added afterwards, so this has to come before the
    // first add_option. It makes the help show each option's initial value.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", options.seed, "The start of the random sequence");
    app.add_flag("--touch", touch, "Play by touch instead of the mouse");
    app.add_option("--tap-ms", options.dexterity.tapMs, "The time from one tap to the next")
        ->check(CLI::Range(autoplay::Dexterity::quickestMs, 2000.0));
    app.add_option("--scatter", options.dexterity.scatter, "How far a shot's tap strays, in design units")
        ->check(CLI::Range(0, 200));
    app.add_flag("--starting-gear", options.startingGear, "Keep to the first fortress and the free squads");
    app.add_option("--idle-in", options.idleIn, "Never tap in this level, such as 0,9");
    app.add_option("--replays", options.replays, "Afterwards, try up to so often for each missing medal");
    app.add_flag("--gear", options.showGear, "Print the purse, the fortress and the squads of each battle");
    std::string favour;
    std::string shop;
    app.add_option("--shop", shop, "Shop as a player of this kind instead of one who weighs each price")
        ->check(CLI::IsMember({"newcomer"}));
    app.add_flag("--ledger", options.ledger,
                 "Tell for every squad how it did, and how the cheapest of its kind did in its place");
    // The permitted words come straight from tasteNames, so a taste added there is accepted here
    // too.
    app.add_option("--favour", favour, "Buy and field squads of this kind wherever they fit")
        ->check(
            CLI::IsMember(std::vector<std::string>(std::begin(autoplay::tasteNames), std::end(autoplay::tasteNames))));
    app.add_flag("--trace", trace, "Print each shouted message, sound and log line with its time");
    bool listen = false;
    // The limits in this text are written by hand; they must be changed together with the
    // constants at the top.
    app.add_flag(
        "--listen", listen,
        "Mix the sound as the loudspeakers would get it, tell how loud each battle was, and fail if one was not "
        "within 2 LU of -23 LUFS, their mean not within 2 LU, the sound ever rose above -1 dB true peak or the "
        "limiter turned it down by more than 6 dB");
    // The macro returns from main by itself after a request for help or a parsing error, so
    // nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // When the option is not given, no taste matches and the favour stays empty.
    options.favour = autoplay::tasteNamed(favour);
    options.newcomer = shop == "newcomer";

    return play(options, touch, trace, listen) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
