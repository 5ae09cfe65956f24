/*
 * Plays a row of random games with consecutive seeds, prints what they covered and fails if any of
 * them failed. The games share one tally, so a state met in an earlier game is not new in a later
 * one.
 */
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

namespace {

constexpr double msPerMinute = 60'000;

void print(const monkey::Tally& tally)
{
    double totalMs = 0;
    for (const auto& [screen, ms] : tally.msByScreen) {
        fmt::print("{:8.1f} min {}\n", ms / msPerMinute, screen);
        totalMs += ms;
    }
    fmt::print("{:8.1f} min in all: {} deeds, {} states, {} ways home\n", totalMs / msPerMinute, tally.deeds,
               tally.states.size(), tally.waysHome);
}

} // namespace

int main(int argc, char** argv)
try {
    std::uint64_t firstSeed = 1;
    unsigned games = 1;
    double minutes = 10;
    bool trace = false;

    CLI::App app("Plays Tessarind at random, and proves from each state that a player can get back to the map.");
    app.add_option("--seed", firstSeed, "Of the first game. An odd one is a new player, an even one a veteran");
    app.add_option("--games", games, "How many to play, each with the next seed");
    app.add_option("--minutes", minutes, "The game time of each, 10 by default");
    app.add_flag("--trace", trace, "Print each deed, shouted message, sound and log line");
    CLI11_PARSE(app, argc, argv);

    monkey::Tally tally;
    int status = EXIT_SUCCESS;
    // Starting at seed 5 with 3 games, the seeds are 5, 6 and 7. A failed one can be played again
    // by giving its number as the first seed.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + games; ++seed) {
        std::cout << "seed " << seed << std::endl;
        // Caught within the loop, a failure costs only its own game: the next seed is still played
        // and the tally still printed.
        try {
            monkey::Monkey(seed, tally, trace ? &std::cout : nullptr).play(minutes * msPerMinute);
        } catch (const std::exception& error) {
            std::cout << "seed " << seed << " FAILED: " << error.what() << std::endl;
            status = EXIT_FAILURE;
        }
    }
    print(tally);
    return status;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
