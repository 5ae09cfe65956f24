/*
 * Requests the battle's textures and tutorials, and once "playTextures" is reported asks for the
 * player, the level and the game, in that order.
 */
#include "gui/screens/PlayLoader.h"

#include "gui/screens/TutorialScreen.h"

PL_DEFINE_CLASS(PlayLoader);

void PlayLoader::onCreate()
{
    lmGpuTextureLibrary::loadTextureGroup("play");
    TutorialScreen::loadTutorials(TutorialScreen::queuesOfCurrentLevel("play"));
    lmGpuTextureLibrary::reportOnComplete("playTextures");
}

void PlayLoader::onTextureCreationComplete(plName report)
{
    if (report != "playTextures")
        return;
    shout(msg::GetPlayer);
    shout(msg::GetLevel, "", "");
    shout(msg::GetGame);
}
