/*
 * Builds two tabs for one row of the save panel, one with the delete button and one with "no" and
 * "yes", and shows one of them at a time. "delete" and "no" merely swap the tabs; "yes" asks by
 * message for the slot to be cleared. `setup` must come first, as it sets the row that places the
 * tabs and marks the bindings.
 */
#include "gui/profile/ProfileDelete.h"

#include "gui/Messages.h"

PL_DEFINE_CLASS(ProfileDelete);

namespace {

// For the first row, from the panel's centre.
constexpr Widget::Point tabCorner{354, -278};
constexpr double buttonCentreY = -208;
constexpr double deleteCentreX = 430;
constexpr double noCentreX = 444;
constexpr double yesCentreX = 550;

constexpr Widget::Size buttonSize{95, 95};
constexpr double tabPitch = 184;

} // namespace

ProfileDelete& ProfileDelete::setup(int row, const Control& panel)
{
    profileIndex_ = row;
    deleteTab_ = buildTab("popout_delete", panel);
    buildButton("delete", deleteCentreX, deleteTab_);
    confirmTab_ = buildTab("popout_confirmcancel", panel);
    buildButton("no", noCentreX, confirmTab_);
    buildButton("yes", yesCentreX, confirmTab_);
    askToConfirm(false);
    return *this;
}

Control ProfileDelete::buildTab(std::string_view frame, const Control& panel)
{
    // The offset moves the picture and the buttons together: row 2 sits 2 * 184 = 368 below row 0.
    const Control tab = pane().at(0, profileIndex_ * tabPitch).attach(panel);
    picture("profile02", frame).at(tabCorner.x, tabCorner.y).attach(*tab.art);
    return tab;
}

void ProfileDelete::buildButton(plName name, double x, const Control& tab)
{
    bind(hitArea(buttonSize).center().at(x, buttonCentreY).attach(*tab.input), name, profileIndex_);
}

void ProfileDelete::askToConfirm(bool asking)
{
    deleteTab_.setVisible(!asking);
    confirmTab_.setVisible(asking);
}

void ProfileDelete::interaction(const plInputBinding& binding, const plInputEvent&)
{
    playTapSound();
    // "delete" gives true and brings up the question; "no" gives false and takes it back.
    if (binding.name() != "yes")
        return askToConfirm(binding.name() == "delete");

    // Clearing the slot releases this tab and its sound with it, so the screen plays the tap as well.
    shout(msg::ProfileSelectSoundPlay, "It_tap", false, soundLayer::ui);
    // Rows count from 0 but the message's slots from 1, so row 0 clears slot 1.
    shout(msg::ClearProfile, profileIndex_ + 1);
}
