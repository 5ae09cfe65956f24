/*
 * Leads a running game from the profile choice through its rooms into a battle and on to the
 * victory screen. Each stage first checks which screen is showing and gives up quietly if it is
 * the wrong one, since a damaged file may stop the game anywhere. Taps and presses are drawn from
 * the game's own random numbers.
 */
#include "fuzz/Tour.h"

#include "core/Scene.h"
#include "core/flow/Flow.h"
#include "core/flow/ScreenId.h"
#include "core/profile/Profile.h"
#include "game/player/Squad.h"

namespace fuzz {

using drive::Driver;

namespace {

constexpr double patienceMs = 6000;

bool visit(Driver& game, plName screen)
{
    // The loader gives way to the battle, so the wait is for Play and not for the loader itself.
    Driver::flow()->showScreen(screen);
    return game.awaitScreen(screen == screenId::PlayLoader ? "Play" : screen.text(), patienceMs);
}

void browse(Driver& game, plName screen, int presses)
{
    if (!visit(game, screen))
        return;
    for (; presses > 0; --presses) {
        // Asked for again before each press, because the last one may have changed what is on the
        // screen.
        auto controls = game.controls();
        std::erase_if(controls, [](const drive::Control& control) { return control.owner == "Navigation"; });
        if (!controls.empty())
            game.tap(controls[plObject::irand(static_cast<int>(controls.size()) - 1)].position);
        game.wait(100);
    }
}

void wakeUnits()
{
    constexpr int unitsEach = 2;
    for (plObject* squad : plFactory::lookupType(Squad::Class)) {
        // `ToggleUnit` carries only a slot number, so the squad has to be selected first.
        plObject::shout(msg::SelectSquad, *squad->as<Squad>());
        for (int slot = 0; slot < unitsEach; ++slot)
            plObject::shout(msg::ToggleUnit, slot);
    }
}

} // namespace

const drive::Veteran& veteran()
{
    // The fixed seed gives each run of the fuzzer the same player.
    static const drive::Veteran player(drive::Veteran::wholeCampaign, 1);
    return player;
}

bool chooseProfile(Driver& game)
{
    // Play is accepted too, but is looked at only after the wait for the map room has failed.
    return game.awaitScreen("ProfileSelect", patienceMs) && game.press("profile0") && Profile::current() &&
           (game.awaitScreen("MapRoom", patienceMs) || Driver::screen() == "Play");
}

void fight(Driver& game, int seconds)
{
    if (!visit(game, screenId::PlayLoader))
        return;
    wakeUnits();
    // Each round lets one second of game time pass, so `seconds` bounds the fight, which ends
    // sooner if the screen changes.
    for (; seconds > 0 && Driver::screen() == "Play"; --seconds) {
        plObject::shout(msg::PlayerInteractionTap, plObject::irand(static_cast<int>(Scene::SCENE_WIDTH)),
                        Scene::groundY);
        (void)game.press("okay");
        game.wait(1000);
    }
}

void tour(Driver& game)
{
    constexpr int presses = 12;
    constexpr int battleSeconds = 10;
    if (!chooseProfile(game))
        return;
    if (Driver::screen() == "MapRoom") {
        browse(game, screenId::MapRoom, presses);
        browse(game, screenId::WarRoom, presses);
        fight(game, battleSeconds);
    }
    // The win is declared only in a battle that has finished loading.
    if (Driver::screen() == "Play" && !plGlobalsT::isTrue(key::loadingScreen))
        plObject::shout(msg::GameWin);
    (void)game.awaitScreen("Victory", patienceMs);
}

} // namespace fuzz
