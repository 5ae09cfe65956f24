#include "monkey/WayHome.h"

#include "game/Messages.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace monkey {

using drive::Control;
using drive::Driver;

namespace {

constexpr double stepMs = 300;
/// A tutorial's tasks are found by trial, which takes a while.
constexpr int mostSteps = 2000;
/// A window that is much higher than wide has no room for everything.
constexpr int stepsBeforeResizing = 100;

/// The most promising first.
constexpr std::string_view homeward[] = {"continueHit", "okay",     "retreatTouch", "exit", "pauset",
                                         "mapTab",      "profile0", "yes",          "prev", "next"};

bool isHome(const std::vector<Control>& controls)
{
    const auto offers = [&](std::string_view prefix) {
        return std::ranges::any_of(controls, [&](const Control& control) { return control.name.starts_with(prefix); });
    };
    return Driver::screen() == "MapRoom" && offers("mapTouchNode") && offers("next") &&
           !plGlobalsT::isTrue(key::loadingScreen) && !plGlobalsT::isTrue(key::tutorialDisableNavigation);
}

std::vector<Control> controlsNamed(Driver& game, std::string_view name)
{
    auto controls = game.controls();
    std::erase_if(controls, [&](const Control& control) { return control.name != name; });
    return controls;
}

/// The war room's tutorial lets nobody go before a certain squad is bought and dragged into a socket. This tries a
/// card and, if the tutorial takes notice of it, does the rest.
void tryASquad(Driver& game, Hands& hands, Dice& dice)
{
    for (const auto tab : {"unitsTouch", "allUnits"})
        for (const Control& control : controlsNamed(game, tab))
            hands.tap(control);
    const auto cards = controlsNamed(game, "unitTouch");
    if (cards.empty() || dice.oneIn(20))
        return hands.tapAControlAndStay();

    const Control card = dice.anyOf(cards);
    const int noticed = game.timesShouted("CompleteTutorialStep");
    hands.tap(card);
    if (game.timesShouted("CompleteTutorialStep") == noticed)
        return;
    game.wait(stepMs);
    for (const Control& purchase : controlsNamed(game, "purchaseNodeTouch"))
        hands.tap(purchase);
    game.wait(stepMs);
    for (const Control& socket : controlsNamed(game, "socketTouch"))
        hands.dragBetween(card.position, socket.position);
}

} // namespace

bool findWayHome(Driver& game, Hands& hands, Dice& dice)
{
    hands.letGo();
    for (int step = 0; step < mostSteps; ++step) {
        if (step == stepsBeforeResizing)
            game.resize(1280, 800);
        auto controls = game.controls();
        if (isHome(controls))
            return true;

        if (plGlobalsT::isTrue(key::tutorialDisableBackNavigation))
            std::erase_if(controls, [](const Control& control) { return control.name == "prev"; });
        const Control* onward = firstOf(homeward, controls);
        const bool taskIsSet = plGlobalsT::get(key::tutorialSquadTarget) && Driver::screen() == "WarRoom";
        // The way to battle is shut until the task is done, also when its confirmation already stands open.
        if (taskIsSet && (!onward || onward->name == "next" || onward->name == "yes"))
            tryASquad(game, hands, dice);
        else if (onward && !dice.oneIn(10))
            hands.tap(*onward);
        else if (dice.oneIn(2))
            hands.drag();
        else
            hands.tapAControlAndStay();
        game.wait(stepMs);
    }
    return false;
}

std::string describeState(Driver& game)
{
    std::set<std::string> traits;
    for (const Control& control : game.controls())
        traits.insert(control.owner);
    for (const auto& [flag, word] : {std::pair{&key::loadingScreen, "(loading)"},
                                     {&key::popPause, "(held)"},
                                     {&key::pausePlay, "(paused)"},
                                     {&key::tutorialDisableNavigation, "(no navigation)"},
                                     {&key::tutorialDisableBackNavigation, "(no way back)"}}) {
        if (plGlobalsT::isTrue(*flag))
            traits.insert(word);
    }
    return fmt::format("{}: {}", Driver::screen(), fmt::join(traits, " "));
}

} // namespace monkey
