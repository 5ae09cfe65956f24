#pragma once

#include "monkey/Hands.h"
#include "platform/TemporaryFolder.h"

#include <set>
#include <stdexcept>

namespace monkey {

struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Tally {
    std::map<std::string, double> msByScreen;
    long deeds = 0;
    std::set<std::string> states;
    int waysHome = 0;
};

/// Plays one game at random, from its own saves. The seed decides everything: the device, the profile and each deed.
///
/// In each state that is new to the tally, and now and then in others, a copy of the process must find the way back to
/// the map, while this one plays on undisturbed.
class Monkey {
public:
    /// `diary`, if there is one, gets the deeds and the game's trace.
    Monkey(std::uint64_t seed, Tally& tally, std::ostream* diary);

    /// Throws a `Failure` on a fault and in a state with no way home.
    void play(double ms);

private:
    struct Mood;

    void launch();
    void indulge(const Mood& mood);
    void check();
    void proveWayHome(const std::string& state);

    Dice dice_;
    Tally& tally_;
    std::ostream* diary_;
    platform::TemporaryFolder saves_;
    std::optional<drive::Driver> game_;
    std::optional<Hands> hands_;
    double playedMs_ = 0;
};

} // namespace monkey
