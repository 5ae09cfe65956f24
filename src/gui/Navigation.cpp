/*
 * Builds the corner bar, slides it into view and turns presses into `ScreenButtonClicked`.
 * `onCreate` nests three panes, the strip in the bar and the bar in the corner; a builder then
 * adds buttons or readouts and places the strip, so it has to run before the bar is shown. Showing
 * attaches the art at once and the input half a second later. A press passes the tutorial flags,
 * the level lock and, in outpost mode, the empty-socket confirmation before the owner hears of it.
 */
#include "gui/Navigation.h"

#include "core/profile/Profile.h"
#include "gui/game/GoalReadouts.h"
#include "gui/options/Options.h"
#include "gui/warRoom/WarRoomHealth.h"

#include <algorithm>

PL_DEFINE_CLASS(Navigation);

namespace {

/// How much of the back button lies under the forward button.
constexpr double prevOverlap = 60;

// The strip's right end lies under its neighbour, the further the fewer buttons it has.
constexpr double stripOverlap = 104;
// Used when there is no neighbour to hide under: the right end goes beyond the screen's corner
// instead. With two options it lies at 98 + 2 * 74 = 246 px past it.
constexpr double loneStripOverhang = 98;
constexpr int mostOptions = 4;
constexpr double optionPitch = 74;
constexpr double stripPictureY = 10;

// From the top-left corner of the forward button.
constexpr Widget::Point checkMarkCorner{86, 186};
/// Takes in the box and its words, from just under the "Battle anyway" plate to the bottom edge: 40 px high on a
/// window 1080 px high.
constexpr Widget::Rect neverArea{80, 173, 328, 57};

constexpr Widget::Point slideDistance{800, 200};
/// Each piece comes out from under the one before, and takes longer.
constexpr double slideSeconds[] = {0.5, 0.75, 1};
// As long as the bar's own slide. The back button and the strip may still be moving when presses
// begin to count.
constexpr double inputDelaySeconds = 0.5;

// Collects one answer per listening socket; a single true is enough, and no answers at all count
// as no empty socket.
bool hasEmptySocket()
{
    return std::ranges::count(plObject::shout(msg::CheckWarroomNodes), true) > 0;
}

} // namespace

void Navigation::onCreate()
{
    listen();
    corner_ = pane(Side::right, {0, Scene::SCENE_HEIGHT});
    bar_ = pane().attach(corner_);
    strip_ = pane().attach(bar_);
    auto& stripPicture = picture("HUDTop", "Settings_Tab").at(0, stripPictureY).attach(*strip_.art);
    stripSize_ = {stripPicture.width(), stripPicture.height()};

    // `slideIn` looks the tweens up by these names. "prev" is added only in `withButtons`, as not
    // every bar has a back button.
    tween().add(*bar_.art, "bar");
    tween().add(*strip_.art, "strip");
    create(musicOption);
    create(soundOption);
}

Navigation& Navigation::profileSelect()
{
    placeStrip(loneStripOverhang);
    return *this;
}

Navigation& Navigation::maproom()
{
    mode_ = Mode::maproom;
    nextLooks_ = &looks("HUDTop", {{"forward", "Forward_Prepare"}, {"locked", "Forward_LevelLocked"}});
    return withButtons("Back_Profile", *nextLooks_);
}

Navigation& Navigation::outpost()
{
    mode_ = Mode::outpost;
    // Has to be set before `withButtons`, whose call to `placeStrip` reads it.
    optionsCount_ = 3;
    create<WarRoomHealth>();
    create<warroomInfoOption>();
    // A press that reaches the stage comes back to `interaction` as "ignored", which closes the
    // confirmation.
    bind(scene().stage(), "ignored");
    nextLooks_ = &looks("HUDTop", {{"forward", "Forward_Battle"}, {"confirm", "Forward_EmptyNode"}});
    return withButtons("Back_Maproom", *nextLooks_);
}

Navigation& Navigation::game()
{
    optionsCount_ = 4;
    create<HUDHealthBar>();
    auto& panel = picture("HUDTop", "pannel_readout").attach(root());
    panel.at(-panel.width(), -panel.height());
    placeStrip(panel.x() + stripOverlap);
    create<gameInfoOption>();
    create<pauseOption>();
    create<HUDLoot>();
    create<HUDKills>();
    create<HUDTimer>();
    return *this;
}

Navigation& Navigation::withButtons(std::string_view prevFrame, lmGpuSceneNode& nextArt)
{
    auto& prevArt = picture("HUDTop", prevFrame);
    // The origin is the screen's corner, so places are negative. With a forward button 300 wide
    // and a back button 200 wide, this is -440: the back button ends at -240, 60 px past the
    // forward button's left edge at -300.
    const double prevX = -nextArt.width() - prevArt.width() + prevOverlap;
    prev_ = button("prev", prevArt).at(prevX, -prevArt.height()).attach(bar_);
    next_ = button("next", nextArt).at(-nextArt.width(), -nextArt.height()).attach(bar_);
    tween().add(prevArt, "prev");
    placeStrip(prevX + stripOverlap);
    return *this;
}

void Navigation::placeStrip(double rightEnd)
{
    // With four options the strip ends exactly at `rightEnd`. Each option fewer moves it one pitch
    // to the right, so three options push 74 px more of it under the neighbour.
    const double left = rightEnd - stripSize_.width + (mostOptions - optionsCount_) * optionPitch;
    strip_.at(left, -stripSize_.height);
    // Everything in the corner stands on one sill, from the strip to the window's edge.
    rail(Edge::bottom, left, -left, 0, Scene::SCENE_HEIGHT).attach(root());
}

void Navigation::onShow()
{
    whisper(msg::show);
    corner_.art->attach(layer::gui);

    // Durations are handed out only to pieces that exist: without a back button the strip takes
    // 0.75 s, not 1 s.
    const double* seconds = slideSeconds;
    slideIn("bar", bar_, slideDistance, *seconds++);
    if (prev_.art)
        slideIn("prev", prev_, {prev_.art->width(), prev_.art->height()}, *seconds++);
    slideIn("strip", strip_, slideDistance, *seconds);
    action().delayS(inputDelaySeconds, &Self::doTheInput);
}

void Navigation::slideIn(plName tweenName, const Control& piece, Point distance, double seconds)
{
    // Only the art slides, so the input's place is home even while an earlier slide runs.
    const Point home{piece.input->x(), piece.input->y()};
    tween().get(tweenName)->x(home.x + distance.x, home.x, seconds).y(home.y + distance.y, home.y, seconds);
}

void Navigation::doTheInput()
{
    corner_.input->attach(layer::input_nav);
}

void Navigation::onHide()
{
    whisper(msg::hide);
    // Hiding within the delay would otherwise leave a call pending that attaches the input of a
    // hidden bar.
    action().cancel(&Self::doTheInput);
    corner_.detach();
}

void Navigation::setLocked(bool locked)
{
    // The other modes have no "locked" look, and in plain mode `nextLooks_` is null.
    if (mode_ != Mode::maproom)
        return;
    locked_ = locked;
    nextLooks_->gotoAndStop(locked ? plName("locked") : plName("forward"));
}

void Navigation::interaction(const plInputBinding& binding, const plInputEvent& event)
{
    const plName pressed = binding.name();
    if (pressed != "ignored")
        playTapSound();
    // Checked after the tap sound, so a refused button still clicks. The lock holds back only
    // "next".
    if (!allowedByTutorial(pressed) || (locked_ && pressed == "next"))
        return;
    if (mode_ == Mode::outpost && handleOutpostPress(pressed, event))
        return;
    shout(msg::ScreenButtonClicked, pressed);
}

// The first flag refuses every press, the second only "prev".
bool Navigation::allowedByTutorial(plName pressed) const
{
    return !globals().isTrue(key::tutorialDisableNavigation) &&
           !(pressed == "prev" && globals().isTrue(key::tutorialDisableBackNavigation));
}

bool Navigation::handleOutpostPress(plName pressed, const plInputEvent& event)
{
    Profile& profile = *Profile::current();
    if (pressed == "ignored") {
        // "next" opens the question only while the player has not opted out and a socket is empty.
        // Otherwise it falls through to the final branch, and `interaction` shouts it as usual.
        closeConfirmation();
    } else if (pressed == "next" && !profile.shouldSkipWarroomBattleWarning() && hasEmptySocket()) {
        openConfirmation();
    } else if (pressed == "never") {
        // Toggles the opt-out in the profile and leaves the question open; the check mark follows
        // the stored value.
        profile.setSkipWarroomBattleWarning(!profile.shouldSkipWarroomBattleWarning());
        never_.art->setVisible(profile.shouldSkipWarroomBattleWarning());
    } else if (pressed == "yes") {
        // The owner hears a plain "next" and needs to know nothing of the confirmation.
        shout(msg::ScreenButtonClicked, "next");
    } else {
        return false;
    }
    // Otherwise the press would go on to the stage, where it closes the confirmation.
    if (pressed != "ignored")
        event.stopPropagation();
    return true;
}

void Navigation::openConfirmation()
{
    // With its input hidden, the forward button cannot open a second confirmation over the first.
    next_.input->setVisible(false);
    nextLooks_->gotoAndStop("confirm");

    const Size size{nextLooks_->width(), nextLooks_->height()};
    yes_ = button("yes", size).at(-size.width, -size.height).attach(bar_);
    // The check mark starts hidden because the question is asked only while the opt-out is off.
    never_ = button("never", picture("HUDTop", "Battle_Button_Empty_check").setVisible(false),
                    {neverArea.width, neverArea.height});
    never_.at(checkMarkCorner.x - size.width, checkMarkCorner.y - size.height).attach(bar_);
    // `at` has just placed art and input together, so the touch area is moved afterwards to cover
    // the words too. Its corner is measured from the button's top-left: on a button 400 wide, x is
    // 80 - 400 = -320.
    never_.input->at(neverArea.x - size.width, neverArea.y - size.height);
}

void Navigation::closeConfirmation()
{
    next_.input->setVisible(true);
    nextLooks_->gotoAndStop("forward");
    yes_.release();
    never_.release();
}
