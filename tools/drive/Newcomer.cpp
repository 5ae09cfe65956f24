/*
 * Plays the game through a Driver by tapping alone. The menu calls chain reach and press until a
 * battle is near; playUntil then alternates one move with a short wait until its condition holds
 * or patience runs out. Each move looks at the live arrow, squads and enemies afresh and makes at
 * most one tap, so a job that needs two taps is spread over two rounds.
 */
#include "drive/Newcomer.h"

#include "core/tutorial/TutorialArrow.h"
#include "game/level/LevelElement.h"
#include "game/level/Targeting.h"
#include "game/player/Player.h"
#include "game/player/Squad.h"
#include "game/player/Unit.h"

#include <fmt/core.h>

namespace drive {

namespace {

// Both the pause after a pressed control and the length of one round of play.
constexpr double tapMs = 300;
constexpr double slideInMs = 1000;

// How far ahead of a moving foe shoot aims, in seconds of its travel.
constexpr double arrowFlightSeconds = 1.2;
constexpr double chestHeight = 30;

template <class T>
T* firstLive()
{
    const auto& all = plFactory::lookupType(T::Class);
    return all.size() > 0 ? static_cast<T*>(*all.begin()) : nullptr;
}

/// By socket.
std::vector<Squad*> liveSquads()
{
    // A squad's place in this list serves manSquads as the index of its HUDSquad.button, so none
    // may be left out or reordered.
    std::vector<Squad*> squads;
    for (plObject* each : plFactory::lookupType(Squad::Class))
        squads.push_back(each->as<Squad>());
    return squads;
}

/// The nearest enemy within the squad's reach.
const LevelElement* foeOf(const Squad& squad)
{
    const SquadData::Range range = squad.sxml().range();
    return Targeting::closestInRange(range.near, range.far);
}

} // namespace

std::string_view Newcomer::screen()
{
    return plGlobalsT::isTrue(key::loadingScreen) ? "" : Driver::screen();
}

void Newcomer::reach(std::string_view screenName)
{
    if (!driver_.awaitScreen(screenName))
        throw std::runtime_error(fmt::format("waited for {} on \"{}\"", screenName, screen()));
    driver_.wait(slideInMs);
}

void Newcomer::startNewGame(int row)
{
    reach("ProfileSelect");
    press(fmt::format("profile{}", row));
    reach("Play");
}

void Newcomer::reachNextWarRoom(int row)
{
    reach("ProfileSelect");
    press(fmt::format("profile{}", row));
    reach("MapRoom");
    press("next");
    reach("WarRoom");
}

void Newcomer::skipTutorial()
{
    press("TutorialPop.skip");
    press("TutorialPop.okay");
}

// Counts shouts rather than using Driver::until, because the taps and waits of each round empty
// that queue. If the message came twice before, play goes on until the third.
void Newcomer::playUntil(std::string_view message)
{
    const int before = driver_.timesShouted(message);
    playUntil([&] { return driver_.timesShouted(message) > before; }, message);
}

void Newcomer::playUntil(const std::function<bool()>& done, std::string_view what)
{
    // The condition is tested before the first move, so play may end without a tap. At 300 ms a
    // round, patience lasts for 1001 moves.
    for (double playedMs = 0; !done(); playedMs += tapMs) {
        if (playedMs > patienceMs)
            throw std::runtime_error(fmt::format("played in vain for {}", what));
        makeMove();
        driver_.wait(tapMs);
    }
}

void Newcomer::press(std::string_view control)
{
    if (!driver_.press(control))
        throw std::runtime_error(fmt::format("found no {} to press", control));
    driver_.wait(tapMs);
}

void Newcomer::makeMove()
{
    // The order matters, as the first to act ends the move. A card comes before everything, even
    // for idle hands, and shots come only when no arrow shows and no squad needs a tap.
    if (driver_.press("okay") || hands_ == Hands::idle || followArrow() || manSquads())
        return;
    if (hands_ == Hands::erratic)
        tapAnywhere();
    else
        shoot();
}

bool Newcomer::followArrow()
{
    const TutorialArrow* arrow = firstLive<TutorialArrow>();
    if (!arrow)
        return false;
    // An arrow that is still growing is not tapped yet, but it uses up the move all the same, so
    // nothing else is tapped meanwhile.
    if (const bool fullyGrown = arrow->scene().get("transform")->scaleX() == 1; fullyGrown)
        driver_.tap(arrow->point());
    return true;
}

bool Newcomer::manSquads()
{
    const std::vector<Squad*> squads = liveSquads();
    const bool moving = LevelElement::levelSpeed() > 0;
    const bool stuck = !moving && std::ranges::none_of(squads, [](Squad* s) { return s->enabled() && foeOf(*s); });
    // A working unit is switched off only when stuck. A resting one is switched on if there is use
    // for it and the points suffice: a cost of 3 needs at least 3. The cost and the points may
    // differ in signedness, which cmp_less_equal compares correctly.
    const auto wantsToggle = [&](const Squad& squad, const Unit& unit) {
        if (unit.switchedOn())
            return stuck;
        const unsigned points = Player::current()->commandPoints();
        return (moving || foeOf(squad)) && std::cmp_less_equal(squad.unitCommandPointCost(), points);
    };

    for (int socket = 0; socket < std::ssize(squads); ++socket) {
        Squad& squad = *squads[socket];
        for (const Unit* unit : squad.units()) {
            // The unit's button is pressed only once its squad is selected, so the first round
            // selects the squad and the next presses the unit.
            if (tutorialAllowsSquad(squad.sid()) && wantsToggle(squad, *unit))
                return squad.selected() ? driver_.press("HUDUnit.button", unit->unitid())
                                        : driver_.press("HUDSquad.button", socket);
        }
    }
    // With no unit to switch, select a working squad that does not shoot by itself. If it is
    // selected already, the answer is false and the move goes on to the shot.
    const auto aimed = std::ranges::find_if(squads, [](Squad* s) { return s->enabled() && !s->isAuto(); });
    return aimed != squads.end() && !(*aimed)->selected() && driver_.press("HUDSquad.button", aimed - squads.begin());
}

void Newcomer::shoot()
{
    const Squad* squad = plGlobalsT::get(key::currentSquad);
    const LevelElement* foe = squad && squad->currentSelectedUnit() ? foeOf(*squad) : nullptr;
    if (!foe)
        return;
    // A foe at 200 with a velocity of 50, on a level moving at 20, gives 200 + 70 * 1.2 = 284. If
    // the near end of the range is 260, the tap goes to 260.
    const double ahead = foe->x + (foe->velX + LevelElement::levelSpeed()) * arrowFlightSeconds;
    const double x = std::min(ahead, squad->sxml().range().near);
    driver_.tap(Driver::toWindow(layer::hs_input, {x, foe->y() - chestHeight}));
}

void Newcomer::tapAnywhere()
{
    // The sand between the goblins' side of the window and the drake, under the sky and over the squads' panel.
    std::uniform_real_distribution across(0.02, 0.75);
    // Both are shares of the window's size. The dice start from the default seed, so every new
    // player draws the same series.
    std::uniform_real_distribution down(0.25, 0.72);
    const platform::Stage& stage = driver_.host().stage();
    driver_.tap({across(dice_) * stage.stageWidth(), down(dice_) * stage.stageHeight()});
}

} // namespace drive
