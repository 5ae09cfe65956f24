/*
 * Keeps an `out` flag for each tab and places the tabs by it: the first news shows a tab and
 * pushes the other down, and putting one away lets the other rise. Hiding leaves the flags alone,
 * so that showing can bring the same tabs back. Pausing for a card sets a global key, turns screen
 * input off and shouts the pause, and resuming reverses all three.
 */
#include "gui/game/HUDPopControl.h"

#include "core/profile/Profile.h"

PL_DEFINE_CLASS(HUDPopControl);

void HUDPopControl::onCreate()
{
    listen();
    enemies_.indicator = &create<beastiaryPopupIndicator>();
    tips_.indicator = &create<tipPopupIndicator>();
}

void HUDPopControl::onShow()
{
    for (const Tab& tab : {enemies_, tips_})
        if (tab.out)
            tab.indicator->show();
    if (enemies_.out && tips_.out)
        tips_.indicator->placeLow();
}

void HUDPopControl::onHide()
{
    enemies_.indicator->hide();
    tips_.indicator->hide();
}

void HUDPopControl::onAddTipPop(std::string_view tipID)
{
    Profile& profile = *Profile::current();
    if (profile.tipSeen(tipID))
        return;
    // Marked as seen before the skip setting is read, so a skipped tip counts as seen too.
    profile.seeTip(tipID);
    if (!profile.skipTips())
        announce(tipID, tips_, enemies_);
}

void HUDPopControl::onPopPause()
{
    globals().set(key::popPause, true);
    Scene::setScreenInput(false);
    shout(msg::PauseGame);
}

void HUDPopControl::onPopResume()
{
    globals().set(key::popPause);
    Scene::setScreenInput(true);
    shout(msg::ResumeGame);
}

// The help points at the tabs, so each that has news stands whole while it is read.
void HUDPopControl::onHelpOpened()
{
    for (const Tab& tab : {enemies_, tips_})
        if (tab.out)
            tab.indicator->showWhole();
}

void HUDPopControl::onHelpClosed()
{
    for (const Tab& tab : {enemies_, tips_})
        if (tab.out)
            tab.indicator->lookedAt();
}

void HUDPopControl::announce(std::string_view id, Tab& tab, Tab& other)
{
    tab.indicator->add(id);
    tab.indicator->show();
    // Only a tab that was not out yet moves the other; further news for it must not shift the
    // other again.
    if (!std::exchange(tab.out, true) && other.out)
        other.indicator->shiftDown();
}

void HUDPopControl::putAway(Tab& tab, Tab& other)
{
    tab.indicator->hide();
    tab.out = false;
    if (other.out)
        other.indicator->shiftUp();
}
