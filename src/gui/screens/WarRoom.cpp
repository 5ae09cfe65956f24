/*
 * Opens in stages: creation asks for the background, the background's setup message requests the
 * tutorials and the asset group, and build creates the panels and reports the screen as loaded.
 * Squad events and the "next" button are turned into tutorial completions. A step that the profile
 * already satisfies is skipped rather than waited for.
 */
#include "gui/screens/WarRoom.h"

#include "core/profile/Profile.h"
#include "core/tutorial/NamedSteps.h"
#include "gui/Navigation.h"
#include "gui/warRoom/WarRoomCreature.h"
#include "gui/warRoom/WarRoomLoot.h"
#include "gui/warRoom/WarRoomMain.h"
#include "gui/warRoom/WarRoomVictoryFlag.h"

PL_DEFINE_CLASS(WarRoom);

namespace {
constexpr std::string_view tutorial = tutorialStep::onboardOutpost;
/// The squad that the tutorial has the player buy.
} // namespace

void WarRoom::onCreate()
{
    Profile& profile = *Profile::current();
    shout(msg::ChangeBackground, profile.mapXML(profile.currentMapID()).background());
}

void WarRoom::onBackgroundSetup()
{
    // The tutorial pictures have to be requested before a report is asked for, so this goes first.
    loadTutorials();
    loadGroup("warroom");
}

void WarRoom::build()
{
    Profile::current()->castleCheck();
    Profile::current()->socketCheck();

    create<Navigation>().outpost().show();
    create<WarRoomCreature>();
    create<WarRoomVictoryFlag>();
    create<WarRoomMain>();
    create<WarRoomLoot>();
    shout(msg::ScreenLoaded);
}

void WarRoom::onTutorialStepTrigger(std::string_view queue, std::string_view tutorialId, std::string_view step)
{
    if (!hosts(queue) || tutorialId != tutorial)
        return;
    Profile& profile = *Profile::current();
    const bool asksToBuy = step == tutorialStep::selectSpear || step == tutorialStep::purchaseSpear;
    const bool asksToPlace = step == tutorialStep::positionSpear;
    // With the squad already bought, the select and purchase steps have nothing left to ask; with
    // it already in a socket, neither has the position step.
    if ((asksToBuy && profile.squadPurchased(squadId::spearThrowers)) ||
        (asksToPlace && profile.squadSocketed(squadId::spearThrowers)))
        shout(msg::SkipTutorialStep, tutorial, "");
}

void WarRoom::completeSpearStep(int squadID, std::string_view step)
{
    // Choosing, buying or placing another squad leaves the step open.
    if (squadID == squadId::spearThrowers)
        shout(msg::CompleteTutorialStep, tutorial, step);
}

void WarRoom::onScreenButtonClicked(plName button)
{
    if (button == "next")
        shout(msg::CompleteTutorialStep, tutorial, tutorialStep::enterBattle);
    alert(button);
}

void WarRoom::onWarroomScreenSoundPlay(plName id, bool loop, plName soundLayer)
{
    sound().play(id, loop, soundLayer);
}
