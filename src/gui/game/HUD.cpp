/*
 * Creates the battle's widgets and switches between the states "play" and "pauseMenu". Entering
 * and leaving "play" shows and hides the grouped widgets together with the coin; entering and
 * leaving "pauseMenu" creates and releases the menu.
 */
#include "gui/game/HUD.h"

#include "gui/Navigation.h"
#include "gui/game/HUDAlertText.h"
#include "gui/game/HUDFooter.h"
#include "gui/game/HUDInteractionArea.h"
#include "gui/game/HUDPopControl.h"
#include "gui/game/HUDRangeMarkers.h"
#include "gui/game/HUDTopLoot.h"
#include "gui/game/PauseMenu.h"
#include "playloom/tools/plGroupT.h"

PL_DEFINE_CLASS(HUD);

void HUD::onCreate()
{
    listen();
    group().add(create<HUDPopControl>());
    group().add(create<Navigation>().game());
    group().add(create<HUDTopLoot>());
    group().add(create<HUDFooter>());
    group().add(create<HUDRangeMarkers>());
    group().add(create<HUDAlertText>());
    // Stays outside the group, so the group's show and hide announcements are not addressed to it.
    create<HUDInteractionArea>();
}

void HUD::onPause()
{
    $activate("pauseMenu");
    shout(msg::PauseGame);
}

void HUD::onResume()
{
    $activate("play");
    shout(msg::ResumeGame);
}

void HUD::$play_onEnter()
{
    // Runs on the first `onShowHUD` and again after a pause.
    group().announce(msg::show);
    shout(msg::ShowCoin);
}

void HUD::$play_onExit()
{
    group().announce(msg::hide);
    shout(msg::HideCoin);
}

void HUD::$pauseMenu_onEnter()
{
    gob<PauseMenu>("pauseMenu");
}

void HUD::$pauseMenu_onExit()
{
    releaseCreatedObjects(PauseMenu::Class);
}
