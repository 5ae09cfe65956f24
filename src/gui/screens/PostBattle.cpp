/*
 * Builds the screens that follow a battle from one panel, differing in bar, header and kind. A
 * loss or a retreat is ready at once. A victory may first collect unlocked items, and then holds
 * back `ScreenLoaded` until their textures are reported complete.
 */
#include "gui/screens/PostBattle.h"

#include "gui/Navigation.h"
#include "gui/modal/unlockPopupQueue.h"
#include "gui/screens/LevelCompleteResults.h"

PL_DEFINE_CLASS(PostBattle);
PL_DEFINE_CLASS(Victory);
PL_DEFINE_CLASS(Loss);
PL_DEFINE_CLASS(Retreat);

namespace {
/// From the panel's centre.
constexpr double headerY = -294;
} // namespace

void PostBattle::buildResults(Navigation& bar, std::string_view headerFrame, plName kind)
{
    bar.show();
    auto& panel = scene().createGpuTransformNode("transform").at(0, Scene::SCENE_HEIGHT / 2).attach(layer::gui_back);
    pin(panel, Side::middle);
    picture("victory", "pannel_victory_loss").center().attach(panel);
    picture("victory", headerFrame).center().at(0, headerY).attach(panel);
    create<LevelCompleteResults>().setup(kind, panel);
}

void PostBattle::onScreenButtonClicked(plName word)
{
    // `exchange` sets the flag and returns its old value, so the first button is passed on and
    // later ones are dropped.
    if (!std::exchange(leaving_, true))
        alert(word);
}

void Victory::build()
{
    // The sheet records the win, which comes back here as `AddUnlockPop` and `ShowUnlockPops`.
    buildResults(create<Navigation>().victory(), "header_victory", "victory");
}

unlockPopupQueue& Victory::unlocks()
{
    return gob<unlockPopupQueue>("unlockPopQueue");
}

void Victory::onAddUnlockPop(const UnlockedItem& item)
{
    unlocks().add(item);
}

void Victory::onShowUnlockPops()
{
    // With nothing unlocked there are no pictures to wait for, and no report is requested.
    if (unlocks().empty())
        shout(msg::ScreenLoaded);
    else
        lmGpuTextureLibrary::reportOnComplete("unlocks");
}

void Victory::onTextureCreationComplete(plName report)
{
    // Other reports are left to the base class.
    if (report != "unlocks")
        return Super::onTextureCreationComplete(report);
    // The cards go up before the screen is announced as loaded, so that they are in place by then.
    unlocks().show();
    shout(msg::ScreenLoaded);
}

void Victory::onHideUnlockPop()
{
    unlocks().hide();
}

void Victory::onPopResume()
{
    // The last card may finish closing under the falling curtain, which has switched the input off.
    if (!leaving())
        Scene::setScreenInput(true);
}

void Loss::build()
{
    buildResults(create<Navigation>().loss(), "header_retreat", "loss");
    // No unlocks are awaited here, so the screen is loaded as soon as it is built.
    shout(msg::ScreenLoaded);
}

void Retreat::build()
{
    buildResults(create<Navigation>().retreat(), "header_retreat", "retreat");
    shout(msg::ScreenLoaded);
}
