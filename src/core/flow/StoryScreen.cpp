/*
 * Shows a story as a row of sheets that slides sideways, with a button that turns them. Nothing is
 * built until the texture library reports "story" for the atlases that setup asked for. Then two
 * named tweens drive it: "turn" moves the row through scrollTo, "fade" shows and hides the whole,
 * and onTweenEnd decides what follows. The last tap only shouts ContinueRequest; the fade out
 * waits for onStoryTransitionOut.
 */
#include "core/flow/StoryScreen.h"

#include <algorithm>

PL_DEFINE_CLASS(StoryScreen);

namespace {

constexpr double fadeSeconds = 0.5;
constexpr double buttonSlideSeconds = 0.5;
constexpr double pageSlideSeconds = 1;
constexpr Widget::Size buttonSizeWithoutArt{420, 230};
/// The furthest that the button goes from the page: to the corner of a 16:9 window, which keeps it beside the page in a
/// wider one.
constexpr double widestFrame = Scene::SCENE_HEIGHT * 16 / 9;

} // namespace

void StoryScreen::setup(const plXml& story)
{
    for (const plXml& page : story.children("page")) {
        pages_.push_back({.content = page["content"]});
        lmGpuTextureLibrary::loadTexture(pages_.back().content.text("atlas"));
    }
    lmGpuTextureLibrary::reportOnComplete("story");
}

void StoryScreen::onRelease()
{
    for (const Page& page : pages_)
        lmGpuTextureLibrary::unloadTexture(page.content.text("atlas"));
}

void StoryScreen::onTextureCreationComplete(plName report)
{
    if (report != "story")
        return;
    story_ = &scene().createGpuTransformNode("story").attach(layer::loading);
    tween().add(*story_, "fade").alpha(0, 1, fadeSeconds);
    // Both come before slideToPage, which uses the "turn" tween and the press area without a
    // check.
    buildPages();
    buildButton();
    slideToPage();
}

void StoryScreen::buildPages()
{
    // One plain ground around the page at every shape of window, so that nothing but the page is read.
    ground_ = &picture("loadload", "loadscreen").smooth(false).attach(*story_);
    // A page without its picture still gets a sheet, so scrollTo can move every one unchecked.
    for (Page& page : pages_) {
        page.sheet = &scene().createGpuTransformNode({}).attach(*story_);
        if (auto* art = pictureIfLoaded(page.content.text("atlas"), page.content.text()))
            art->center().at(0, Scene::SCENE_HEIGHT / 2).attach(*page.sheet);
    }
    tween().add(*this, "turn");
}

void StoryScreen::buildButton()
{
    Size size = buttonSizeWithoutArt;
    if (lmGpuTextureLibrary::hasAnimation("HUDTop", "Forward_Loading")) {
        buttonCorner_ = &scene().createGpuTransformNode("corner").at(0, Scene::SCENE_HEIGHT).attach(*story_);
        buttonArt_ =
            &looks("HUDTop", {{"Load", "Forward_Loading"}, {"Continue", "Forward_Continue"}}).attach(*buttonCorner_);
        size = {buttonArt_->width(), buttonArt_->height()};
        tween().add(*buttonArt_, "button").x(0, -size.width, buttonSlideSeconds).y(0, -size.height, buttonSlideSeconds);
    } else {
        log("the story has no picture for its button");
    }
    buttonSize_ = size;
    buttonArea_ = button("continueHit", size).at(0, Scene::SCENE_HEIGHT - size.height).input;
    placeButton();
}

void StoryScreen::placeButton()
{
    const double visible = Scene::visibleWidth();
    // With a widest frame of 1920, a window of 1600 gives 800 + 800 = 1600, its own edge; one of
    // 2400 gives 1200 + 960 = 2160, the edge of the centred frame.
    const double corner = visible / 2 + std::min(visible, widestFrame) / 2;
    if (buttonCorner_)
        buttonCorner_->setX(corner);
    if (buttonArea_)
        buttonArea_->setX(corner - buttonSize_.width);
}

void StoryScreen::slideToPage()
{
    // Hidden until "turn" ends, so that a second tap cannot turn the page in mid-slide.
    buttonArea_->setVisible(false);
    constexpr auto scroll = plProperty::of<&Self::scroll_, &Self::scrollTo>("scroll");
    tween().get("turn")->prop(scroll, scroll_, static_cast<double>(currentPage_), pageSlideSeconds);
}

void StoryScreen::scrollTo(double page)
{
    // Kept even before the story is built, since a resize can come that early.
    scroll_ = page;
    if (!story_)
        return;
    const platform::Rect window = Scene::windowArea(layer::loading);
    ground_->at(window.x, window.y).setWidth(window.width).setHeight(window.height);
    // A window apart, so that a page never shows beside its neighbour, and slides over the ground alone.
    const double spacing = std::max(window.width, Scene::SCENE_WIDTH) + 1;
    // With a visible width of 1600 and a spacing of 2000, a scroll of 1.5 puts page 1 at 800 -
    // 3000 + 2000 = -200 and page 2 at 1800.
    double x = Scene::visibleWidth() / 2 - scroll_ * spacing;
    for (const Page& each : pages_) {
        each.sheet->setX(x);
        x += spacing;
    }
    placeButton();
}

void StoryScreen::onShowContinue()
{
    if (buttonArt_)
        buttonArt_->gotoAndStop("Continue");
    if (buttonArea_)
        buttonArea_->attach(layer::input_pop);
}

void StoryScreen::interaction(const plInputBinding&, const plInputEvent&)
{
    playTapSound();
    // With two pages, the first tap makes this 1 and slides; the second makes it 2, which is past
    // the end, and asks to continue.
    if (++currentPage_ < pages_.size())
        return slideToPage();
    buttonArea_->setVisible(false);
    shout(msg::ContinueRequest);
}

void StoryScreen::onStoryTransitionOut()
{
    tween().get("fade")->alpha(1, 0, fadeSeconds);
}

// Both fades share a name, so the end value tells them apart: 1 is the fade in. The release comes
// last, after the final shout.
void StoryScreen::onTweenEnd(const plTweenEnd& end)
{
    if (end.name == "turn") {
        buttonArea_->setVisible(true);
    } else if (end.name == "fade" && end.tween.to == 1) {
        shout(msg::ExtraneousAssetsLoaded);
    } else if (end.name == "fade") {
        Scene::setScreenInput(true);
        shout(msg::StoryEnd);
        release();
    }
}
