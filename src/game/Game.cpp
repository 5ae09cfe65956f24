/*
 * Creates the parts of a battle before it shouts the first set-up message, so that they are there
 * to hear it, and goes on with the fortress when `LevelAssetsLoaded` arrives.
 */
#include "game/Game.h"

#include "game/level/Logic.h"
#include "game/player/Creature.h"
#include "game/player/Squad.h"
#include "platform/Host.h"
#include "playloom/core/plClassName.h"

PL_DEFINE_CLASS(Game);

namespace {
// The HUD lies in the layer above, so it is asked for by name.
const plClassName hudClass{"gui.game.HUD"};
} // namespace

void Game::onCreate()
{
    listen();
    create<SquadManager>();
    // Without a class of that name the battle runs with no HUD.
    if (hudClass.type())
        create(hudClass.text());
    create<Logic>();
    create<Creature>().LoadLevelCastleAssets();
    shout(msg::SetupPlay);
    shout(msg::LoadLevelAssets);
}

void Game::onLevelAssetsLoaded()
{
    shout(msg::SetupCreature);
    shout(msg::GameAssetsLoaded);
    platform::trimMemory();
}

void Game::onScreenButtonClicked(plName button)
{
    if (button == "pauseGame")
        shout(msg::ShowPauseMenu);
}

void Game::onSuspendPauseGame()
{
    if (!globals().isTrue(key::popPause) && !globals().isTrue(key::tutorialDisableNavigation))
        shout(msg::ShowPauseMenu);
}
