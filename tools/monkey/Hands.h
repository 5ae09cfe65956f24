#pragma once

#include "drive/Driver.h"
#include "monkey/Dice.h"

#include <iosfwd>
#include <span>

namespace monkey {

/// The control with the earliest of the names that any has, or null.
const drive::Control* firstOf(std::span<const std::string_view> names, const std::vector<drive::Control>& controls);

/// The things that can be done to a game, each with its details left to chance.
class Hands {
public:
    /// `diary`, if there is one, gets a line for each deed.
    Hands(drive::Driver& game, Dice& dice, std::ostream* diary) : game_(game), dice_(dice), diary_(diary) {}

    void tap(const drive::Control& control);
    /// Each kind of control is as likely as any other, however many there are of it.
    void tapAControl();
    /// Leaves alone whatever would end the screen.
    void tapAControlAndStay();
    /// Two taps in the same instant, on one control or on two.
    void tapTwice();
    void tapAnywhere();
    void drag();
    void dragBetween(drive::Point from, drive::Point to);
    /// Makes for a battle and, once there, puts cards away, switches units and shoots at the field.
    void fight();
    /// Puts one finger down, moves it or lifts it, and leaves it so during whatever comes next.
    void useAFinger();
    void pressAKey();
    void useTheConsole();
    void resize();
    void switchFocus();
    void stall();

    /// Lifts every finger, closes the console and gives the focus back.
    void letGo();

private:
    static constexpr int fingerCount = 5;

    void tapOneOf(const std::vector<drive::Control>& controls);
    drive::Point anyPoint();
    drive::Point aControlOrAnyPoint();
    template <class... Words>
    void note(const Words&... words);

    drive::Driver& game_;
    Dice& dice_;
    std::ostream* diary_;
    /// Where those that are down lie. Finger 0 is kept for taps and drags.
    std::map<int, drive::Point> fingers_;
    bool focused_ = true;
};

} // namespace monkey
