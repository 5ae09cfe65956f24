#pragma once

#include "drive/Driver.h"

#include <random>

namespace autoplay {

using platform::Point;

/// How good a player is with their hands.
struct Dexterity {
    static constexpr double quickestMs = 250;

    /// From one tap or drag to the next.
    double tapMs = 300;
    /// The standard deviation of a tap on the battlefield, in design units.
    double scatter = 10;
};

/// The only way in which the player acts on the game. Every gesture is followed by the time that the hand needs to get
/// ready for the next, so nobody can go faster than the dexterity allows.
class Hand {
public:
    Hand(drive::Driver& driver, Dexterity dexterity, std::uint64_t seed);

    const Dexterity& dexterity() const { return dexterity_; }

    /// Lets the time of one gesture pass.
    void rest() { driver_.wait(dexterity_.tapMs); }

    /// Taps a control of a name such as "okay" or "HUDUnit.button", and answers whether there was one.
    bool tryPress(std::string_view name, std::optional<int> index = {});
    /// Waits for the control to turn up, and throws if it does not.
    Point await(std::string_view name, std::optional<int> index = {});
    void press(std::string_view name, std::optional<int> index = {}) { tap(await(name, index)); }

    /// Both are in window pixels.
    void tap(Point place);
    void drag(Point from, Point to);

    /// The three gestures of a battle. A tap on the field strays a little from the aim point.
    void selectSquad(int socketIndex) { tap(socket(socketIndex)); }
    void toggleUnit(int slot);
    void tapField(Point aimPoint);

    /// Where a socket lies in the window, in the war room as in a battle.
    static Point socket(int index);

private:
    double slip();

    drive::Driver& driver_;
    Dexterity dexterity_;
    /// Its own, so that the player's clumsiness takes nothing from the game's random sequence.
    std::mt19937_64 nerves_;
};

} // namespace autoplay
