#include "autoplay/Campaign.h"
#include "platform/Clock.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <iostream>
#include <set>

namespace {

/// Answers whether every level was won and nothing was found missing.
bool play(const autoplay::Campaign::Options& options, bool touch, bool trace)
{
    const auto began = std::chrono::steady_clock::now();
    drive::Driver driver({.width = 1280, .height = 800, .touch = touch, .seed = options.seed},
                         trace ? &std::cout : nullptr);
    autoplay::Campaign campaign(driver, options, std::cout);

    bool finished = false;
    try {
        finished = campaign.play();
    } catch (const std::exception& error) {
        std::cerr << "stuck: " << error.what() << '\n';
    }

    const auto faults = drive::Driver::takeFaults();
    for (const std::string& fault : std::set(faults.begin(), faults.end()))
        std::cerr << "fault: " << fault << '\n';

    const double played = platform::now() / 1000;
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (options.ledger)
        fmt::print("{}\n", campaign.ledger());
    fmt::print("played {:.0f} minutes in {:.1f} seconds, {:.0f} times real time\n{}\n", played / 60, took,
               played / took, campaign.summary());
    return finished && faults.empty();
}

} // namespace

int main(int argc, char** argv)
try {
    autoplay::Campaign::Options options;
    bool touch = false;
    bool trace = false;

    CLI::App app("Plays the campaign of Tessarind from a new profile, by taps and drags alone.");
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
    app.add_option("--favour", favour, "Buy and field squads of this kind wherever they fit")
        ->check(
            CLI::IsMember(std::vector<std::string>(std::begin(autoplay::tasteNames), std::end(autoplay::tasteNames))));
    app.add_flag("--trace", trace, "Print each shouted message, sound and log line with its time");
    CLI11_PARSE(app, argc, argv);
    options.favour = autoplay::tasteNamed(favour);
    options.newcomer = shop == "newcomer";

    return play(options, touch, trace) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
