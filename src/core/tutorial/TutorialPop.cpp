/*
 * Builds the card of a step, turns its buttons into messages and animates it in and out. `setup`
 * picks a layout from the step's data and hangs background, buttons and words or picture on one
 * control, which the entry tween then scales. A tap only shouts; the card starts to leave when
 * `onPreTutorialStepComplete` arrives. The exit then runs through a shrinking tween with a delayed
 * fade, and the end of the shrinking releases the card and shouts `StepEnd`.
 */
#include "core/tutorial/TutorialPop.h"

#include "playloom/pl.h"

#include <fmt/core.h>

#include <numbers>

PL_DEFINE_CLASS(TutorialPop);

/// The centre is measured from the middle of the screen's top edge, and the rest from the centre.
struct TutorialPop::Layout {
    std::string_view backgroundAtlas;
    double backgroundTurn = 0;
    Point centre;
    Point title;
    Rect copy;
    Point progress;
    Point okay;
    Point skip;
    Point exit;
    Point picture;
};

namespace {

constexpr std::string_view backgroundFrame = "PopUp_Background";
constexpr double portraitShift = 512;

constexpr Widget::Size titleSize{600, 100};
constexpr Widget::Size progressSize{760, 40};
constexpr Widget::Size okaySize{250, 90};
constexpr Widget::Size skipSize{370, 101};
constexpr Widget::Size exitSize{92, 84};
constexpr Widget::Point tickOnSkip{308, 46};

constexpr auto titleLettering = Lettering(60, ink::card).bold().left().top();
constexpr auto copyLettering = Lettering(30, ink::card).left().top();
constexpr auto progressLettering = Lettering(24, ink::card).bold().right().bottom();

/// The data spells a line break as a backslash and an n.
std::string withLineBreaks(std::string_view written)
{
    std::string text(written);
    // Erasing the backslash moves the n into its place, where the line break overwrites it, so
    // each replacement shortens the text by one character and `at` stays valid for the next
    // search.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.erase(at, 1)[at] = '\n';
    return text;
}

} // namespace

TutorialPop::Layout TutorialPop::layoutOf(const TutorialPopData& pop)
{
    constexpr Layout small{.backgroundAtlas = "Popup",
                           .centre = {0, 700},
                           .title = {-380, -244},
                           .copy = {-380, 120, 760, 120},
                           .progress = {24, 234},
                           .okay = {110, 250},
                           .skip = {-362, 240},
                           .exit = {330, -270}};
    constexpr Layout portrait{.backgroundAtlas = "tutorial",
                              .backgroundTurn = -std::numbers::pi / 2,
                              .centre = {0, 700},
                              .title = {-400, 320},
                              .copy = {-380, 390, 760, 250},
                              .okay = {80, 668},
                              .skip = {-390, 648},
                              .exit = {350, -660},
                              .picture = {-296, -250}};
    constexpr Layout landscape{.backgroundAtlas = "tutorial",
                               .backgroundTurn = std::numbers::pi,
                               .centre = {0, 568},
                               .title = {-600, 140},
                               .copy = {-580, 210, 760, 250},
                               .okay = {0, 478},
                               .skip = {-618, 458},
                               .exit = {566, -460},
                               .picture = {-670, -430}};

    // The step holds the game by now, so whatever the data says, there has to be a card that can be answered.
    const plXml asked = pop.layout();
    const std::string_view style = asked.text("style");
    // The large layouts need the background frame of their atlas, so "lg" without that frame is
    // logged and drawn small, just as an unknown style is.
    if (style != "lg" || !lmGpuTextureLibrary::hasFrame(landscape.backgroundAtlas, backgroundFrame)) {
        if (style != "sm")
            log("[Tutorial] cannot draw a card in the style", style);
        return small;
    }
    // Landscape is the fallback among the large layouts: a missing or unknown orientation is
    // logged and gets it too.
    if (const std::string_view orientation = asked.text("orientation"); orientation != "portrait") {
        if (orientation != "landscape")
            log("[Tutorial] cannot draw a card in the orientation", orientation);
        return landscape;
    }

    // Alignment counts for portrait cards alone. "left" puts the centre at x -512 and "right" at
    // 512; any other value keeps it in the middle.
    Layout aligned = portrait;
    if (const std::string_view align = asked.text("align"); align == "left" || align == "right")
        aligned.centre.x = align == "left" ? -portraitShift : portraitShift;
    return aligned;
}

void TutorialPop::setup(const TutorialData& tutorial, const TutorialStepData& step)
{
    listen();
    setupPop(tutorial, step);
    tween().add(*card_.art, "transformIn").scale(0.5, 1, 0.5, ease::backOut).alpha(0, 1, 0.3);
}

void TutorialPop::setupPop(const TutorialData& tutorial, const TutorialStepData& step)
{
    const TutorialPopData pop = step.pop();
    isDialog_ = pop.isDialog();
    const Layout layout = layoutOf(pop);
    // The data's x and y are added to the layout's centre, so a small card with a y of 50 has its
    // centre at 750.
    const Point centre{layout.centre.x + pop.layout().number("x"), layout.centre.y + pop.layout().number("y")};
    card_ = pane(Side::middle, centre).attach(layer::gui_popup, layer::input_pop);
    lmGpuSceneNode& face = *card_.art;

    auto& background = picture(layout.backgroundAtlas, backgroundFrame).center().setRotation(layout.backgroundTurn);
    hitArea({background.width(), background.height()}).center().attach(*card_.input);
    buttons_ = pane().attach(card_);

    // OK and the skip box hang out from behind the card's lower edge.
    if (isDialog_)
        buildButtons(layout, tutorial.canBeSkipped());
    background.attach(face);
    // The exit button's picture goes on the face, in front of the background, but its hit area
    // joins those of the other buttons, so hiding `buttons_.input` silences them all at once.
    if (isDialog_)
        button("exit", picture("Popup", "PopUp_exit"), exitSize).at(layout.exit).attach({face, buttons_.input});

    // From back to front: the words, the progress line, and a picture in place of the words.
    const bool wantsPicture = !pop.pictureAtlas().empty() && !pop.pictureFrame().empty();
    // A picture that is named but not loaded gives null here, and the card falls back to its
    // words.
    auto* illustration = wantsPicture ? pictureIfLoaded(pop.pictureAtlas(), pop.pictureFrame()) : nullptr;
    if (!illustration) {
        const Rect titleBox{layout.title.x, layout.title.y, titleSize.width, titleSize.height};
        text(withLineBreaks(pop.copy()), layout.copy, copyLettering).attach(face);
        text(withLineBreaks(pop.title()), titleBox, titleLettering).attach(face);
    }
    // Step 2 of 5 in a tutorial titled "Basics" reads "Basics [2/5]".
    const auto progress = fmt::format("{} [{}/{}]", tutorial.title(), step.number, tutorial.steps().size());
    text(progress, boxAround(layout.progress, progressSize), progressLettering).setAlpha(0.8).attach(face);
    if (illustration)
        illustration->center().at(layout.picture.x, layout.picture.y).attach(face);
}

// Without the skip offer `tick_` stays empty, which `interaction` takes as not skipping.
void TutorialPop::buildButtons(const Layout& layout, bool offerSkip)
{
    button("okay", picture("Popup", "PopUp_OK"), okaySize).at(layout.okay).attach(buttons_);
    if (!offerSkip)
        return;
    button("skip", picture("Popup", "SkipForever"), skipSize).at(layout.skip).attach(buttons_);
    // The tick's offset counts from the skip button's position: on the small card -362 + 308 and
    // 240 + 46 put it at (-54, 286).
    tick_ = picture("Popup", "check").at(layout.skip.x + tickOnSkip.x, layout.skip.y + tickOnSkip.y);
    tick_->setVisible(false).attach(*buttons_.art);
}

void TutorialPop::interaction(const plInputBinding& binding, const plInputEvent&)
{
    playTapSound();
    if (binding.name() == "skip") {
        // This button is built together with its tick, so the tick needs no check here. Tapping it
        // changes the choice and leaves the card open.
        tick_->setVisible(!tick_->visible());
        return;
    }
    // The choice must be known before the step completes, because completing can end the step at
    // once. It is sent even when false, which overwrites the choice made on an earlier card.
    shout(msg::SkipTutorial, tick_ && tick_->visible());
    shout(msg::CompleteTutorialStep, "", "");
}

void TutorialPop::onPreTutorialStepComplete()
{
    // The card stays on screen while it shrinks, and a further tap in that time would shout the
    // completion again.
    buttons_.input->setVisible(false);
    // A card that is still coming in would otherwise fight its own exit.
    tween().clear();
    // Starting from the present scale avoids a jump when the card is still growing.
    tween().add(*card_.art, "transformOut").scale(card_.art->scaleX(), 0.5, 0.25, ease::quadOut);
    // The fade starts 50 ms into the shrinking and takes 100 ms, so the card is invisible at about
    // 150 ms, before the shrinking ends at 250 ms.
    action().delayMS(50, &Self::fadeOut);
}

void TutorialPop::fadeOut()
{
    // Joins the tween that `onPreTutorialStepComplete` added, so that one has to exist by now.
    tween().get("transformOut")->alpha(1, 0, 0.1, ease::quadOut);
}

void TutorialPop::onTweenEnd(const plTweenEnd& end)
{
    // The fade ends under the same name, so the property is checked too; otherwise the card would
    // leave early, and more than once.
    if (end.name == "transformOut" && end.prop == "scaleY")
        leave();
}

void TutorialPop::leave()
{
    // Gone first: the next step may show and be skipped within the shout, and this card must not answer for it.
    release();
    pl::shout(msg::StepEnd);
}
