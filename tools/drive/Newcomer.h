#pragma once

#include "drive/Driver.h"

#include <functional>
#include <random>

namespace drive {

/// A first-time player, who does nothing but tap: turns pages, confirms cards, taps where the tutorial's arrow points,
/// spends every command point and shoots at the nearest goblin. That is enough to win the first battle. Other hands
/// play a battle less well: one who never taps, and one who taps anywhere on the field.
///
///     Newcomer player(driver);
///     player.startNewGame();
///     player.playUntil("GameWin");
///     player.reach("Victory");
///
/// Each call throws `std::runtime_error` when what it waits for does not come.
class Newcomer {
public:
    static constexpr double patienceMs = 300'000;

    /// How the player's hands play a battle.
    enum class Hands {
        aiming,  ///< Shoots at the nearest goblin.
        idle,    ///< Never taps, but for a card that would hold the battle up.
        erratic, ///< Mans the squads as the others do, but taps anywhere on the field.
    };

    explicit Newcomer(Driver& driver, Hands hands = Hands::aiming) : driver_(driver), hands_(hands) {}

    /// The class name of the screen, or an empty text while the curtain is down.
    static std::string_view screen();

    /// Turns the pages of any story on the way, and returns once the screen's own pieces have slid in.
    void reach(std::string_view screenName);
    /// From the logo to the first card of the first battle.
    void startNewGame(int row = 0);
    /// From the logo through the map room to the war room of the level that comes next in a saved game.
    void reachNextWarRoom(int row = 0);
    /// Ticks the box on the tutorial card that shows, and confirms it.
    void skipTutorial();

    /// Plays the battle until the message is next shouted.
    void playUntil(std::string_view message);
    void playUntil(const std::function<bool()>& done, std::string_view what);

private:
    void press(std::string_view control);
    void makeMove();
    /// Each answers whether there was anything to do.
    bool followArrow();
    /// Takes the command points back when the fortress stands and nobody at work can reach what holds it.
    bool manSquads();
    void shoot();
    void tapAnywhere();

    Driver& driver_;
    Hands hands_;
    std::minstd_rand dice_;
};

} // namespace drive
