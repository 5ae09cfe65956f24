/*
 * Builds the pause panel from two tables, one of actions and one of switches, and answers taps
 * from the same tables. The binding name ties a button to its row: onCreate registers the button
 * under it and interaction looks the pressed name up again. An action shouts its row's message,
 * while a switch flips a flag in the profile and then redraws its art from that flag.
 */
#include "gui/game/PauseMenu.h"

#include "core/profile/Profile.h"
#include "gui/game/HUDMessages.h"

PL_DEFINE_CLASS(PauseMenu);

/// The profile stores each as a flag that turns the feature off.
struct PauseMenu::Switch {
    plName binding;
    std::string_view onFrame;
    std::string_view offFrame;
    double y;
    bool (Profile::*isOff)();
    void (Profile::*setOff)(bool);
};

namespace {

struct Action {
    plName binding;
    std::string_view frame;
    double y;
    const plMessage<void()>& message;
};

constexpr double panelY = 756;

// Centres, from the panel's.
constexpr double actionsX = -110;
constexpr Widget::Size actionSize{440, 120};
constexpr Action actions[] = {
    {"resumeTouch", "button_resume", -160, msg::HidePauseMenu},
    {"restartTouch", "button_restart", 40, msg::RestartGame},
    {"retreatTouch", "button_retreat", 240, msg::ExitGame},
};

constexpr double switchesX = 250;
constexpr Widget::Size switchSize{140, 170};
// Rows are 170 apart, the height of a switch, so the touch areas meet without overlapping: the
// first spans -300 to -130 and the second starts at -130.
constexpr PauseMenu::Switch switches[] = {
    {"musicTouch", "button_music_on", "button_music_off", -215, &Profile::musicMute, &Profile::setMusicMute},
    {"soundTouch", "button_sound_on", "button_sound_off", -45, &Profile::soundFXMute, &Profile::setSoundFXMute},
    {"tipsTouch", "button_tips_on", "button_tips_off", 125, &Profile::skipTips, &Profile::setSkipTips},
    {"infoTouch", "button_bestiary_on", "button_bestiary_off", 295, &Profile::skipBestiarys,
     &Profile::setSkipBestiarys},
};

bool isOff(const PauseMenu::Switch& setting)
{
    return std::invoke(setting.isOff, Profile::current());
}

} // namespace

void PauseMenu::onCreate()
{
    // Not on the layer "input", which a tutorial may have hidden while it lets the player pause.
    const Control panel = pane(Side::middle, {0, panelY}).attach(layer::gui, layer::input_nav);
    picture("pause", "pannel_pause").center().attach(*panel.art);

    for (const Action& each : actions)
        button(each.binding, picture("pause", each.frame), actionSize).center().at(actionsX, each.y).attach(panel);
    for (const Switch& setting : switches) {
        auto& art = looks("pause", {{"on", setting.onFrame}, {"off", setting.offFrame}});
        // highlight finds the art by this name, so the link has to exist before the call below.
        link().add(&art, setting.binding);
        button(setting.binding, art, switchSize).center().at(switchesX, setting.y).attach(panel);
        highlight(setting);
    }
}

void PauseMenu::interaction(const plInputBinding& binding, const plInputEvent&)
{
    const plName pressed = binding.name();
    for (const Switch& setting : switches) {
        if (setting.binding == pressed) {
            // The flag means off, so a tap stores the opposite of what isOff reads: with music
            // playing it reads false, and true is stored to mute it.
            std::invoke(setting.setOff, Profile::current(), !isOff(setting));
            highlight(setting);
        }
    }
    for (const Action& each : actions)
        if (each.binding == pressed)
            shout(each.message);
}

void PauseMenu::highlight(const Switch& setting)
{
    auto& art = *link().get<lmGpuAnimatedSpriteNode>(setting.binding);
    art.gotoAndStop(isOff(setting) ? plName("off") : plName("on")).center();
}
