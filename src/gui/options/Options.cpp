/*
 * Builds the small buttons of the navigation bar's option strip and carries out their presses.
 * Each `onCreate` hands a picture to `buildButton`, which places it by slot. A tap arrives in
 * `interaction`, which sounds it, checks the tutorial's lock and passes it to the subclass's
 * `act`. The mute buttons keep no setting of their own, but ask the sound library in the globals.
 */
#include "gui/options/Options.h"

#include "core/sound/SoundLibrary.h"
#include "gui/Navigation.h"
#include "gui/modal/HelpOverlay.h"

PL_DEFINE_CLASS(NavigationOption);
PL_DEFINE_CLASS(MuteOption);
PL_DEFINE_CLASS(gameInfoOption);
PL_DEFINE_CLASS(warroomInfoOption);
PL_DEFINE_CLASS(pauseOption);

namespace {

constexpr Widget::Size hitSize{60, 60};
constexpr double firstSlotX = 66;
constexpr double slotGap = 10;

constexpr NavigationOption::Place musicPlace{0, 50};
constexpr NavigationOption::Place soundPlace{1, 40};
constexpr NavigationOption::Place helpPlace{2, 38};
constexpr NavigationOption::Place pausePlace{3, 40};

} // namespace

const plVariant<MuteOption> musicOption{{"musicOption", "music", "Icon_Music_On", "Icon_Music_Off", musicPlace,
                                         &SoundLibrary::musicMute, &SoundLibrary::setMusicMute}};
const plVariant<MuteOption> soundOption{{"soundOption", "sound", "Icon_Sound_On", "Icon_Sound_Off", soundPlace,
                                         &SoundLibrary::soundFXMute, &SoundLibrary::setSoundFXMute}};

void NavigationOption::buildButton(plName name, lmGpuSceneNode& art, Place place)
{
    // Slots are stepped by this picture's own width, so the row is even only while the pictures
    // are equally wide. At a width of 60, slot 2 starts at 66 + 2 * (60 + 10) = 206.
    const double x = firstSlotX + place.slot * (art.width() + slotGap);
    button(name, art, hitSize).at(x, place.y).attach(Navigation::of(*this).strip());
}

void NavigationOption::interaction(const plInputBinding&, const plInputEvent&)
{
    // The tap sounds even when the tutorial's lock then swallows the press.
    playTapSound();
    if (!obeysTutorial() || !globals().isTrue(key::tutorialDisableNavigation))
        act();
}

void MuteOption::onCreate()
{
    // `checkState` jumps to these two labels, so they must match the names there.
    icon_ = &looks("HUDTop", {{"off", variant_.offFrame}, {"on", variant_.onFrame}});
    buildButton(variant_.binding, *icon_, variant_.place);
}

void MuteOption::act()
{
    // The new value is the opposite of what the library holds now; the icon is then set from a
    // fresh reading.
    std::invoke(variant_.setMuted, globals().get(key::soundLibrary), !muted());
    checkState();
}

bool MuteOption::muted() const
{
    return std::invoke(variant_.muted, globals().get(key::soundLibrary));
}

void MuteOption::checkState()
{
    icon_->gotoAndStop(muted() ? plName("off") : plName("on"));
}

void gameInfoOption::onCreate()
{
    buildButton("infot", picture("HUDTop", "Icon_Help"), helpPlace);
}

void gameInfoOption::act()
{
    create(GameHelpOverlay);
}

void warroomInfoOption::act()
{
    // Any name but the two below, as when no pane is recorded, opens nothing.
    const plName front = globals().get(key::warroomPane).value_or(plName());
    if (front == "units")
        create(WarroomHelpOverlay);
    else if (front == "castle")
        create(WarroomCastleHelpOverlay);
}

void pauseOption::onCreate()
{
    buildButton("pauset", picture("HUDTop", "Icon_Pause"), pausePlace);
}

void pauseOption::act()
{
    shout(msg::ScreenButtonClicked, "pauseGame");
}
