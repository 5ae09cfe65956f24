#include "game/Game.h"

#include "game/level/Logic.h"
#include "game/player/Creature.h"
#include "game/player/Squad.h"
#include "platform/Host.h"

PL_DEFINE_CLASS(Game);

void Game::onCreate()
{
    listen();
    create<SquadManager>();
    // The HUD lies in the layer above, so it is asked for by name.
    create("gui.game.HUD");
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
