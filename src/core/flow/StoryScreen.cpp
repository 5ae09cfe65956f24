#include "core/flow/StoryScreen.h"

#include <algorithm>

PL_DEFINE_CLASS(StoryScreen);

namespace {

constexpr double fadeSeconds = 0.5;
constexpr double buttonSlideSeconds = 0.5;
constexpr double pageSlideSeconds = 1;
constexpr Widget::Size buttonSizeWithoutArt{420, 230};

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
    buildPages();
    buildButton();
    slideToPage();
}

void StoryScreen::buildPages()
{
    for (Page& page : pages_) {
        page.sheet = &scene().createGpuTransformNode({}).attach(*story_);
        if (auto* art = pictureIfLoaded(page.content.text("atlas"), page.content.text()))
            art->center().at(0, Scene::SCENE_HEIGHT / 2).attach(*page.sheet);
        page.gap = &picture("loadload", "loadscreen").smooth(false).attach(*page.sheet);
        page.gap->at(Scene::SCENE_WIDTH / 2, 0).setHeight(Scene::SCENE_HEIGHT * 2);
    }
    tween().add(*this, "turn");
}

void StoryScreen::buildButton()
{
    Size size = buttonSizeWithoutArt;
    if (lmGpuTextureLibrary::hasAnimation("HUDTop", "Forward_Loading")) {
        auto& corner = scene().createGpuTransformNode("corner").at(0, Scene::SCENE_HEIGHT).attach(*story_);
        pin(corner, Side::right);
        buttonArt_ = &looks("HUDTop", {{"Load", "Forward_Loading"}, {"Continue", "Forward_Continue"}}).attach(corner);
        size = {buttonArt_->width(), buttonArt_->height()};
        tween().add(*buttonArt_, "button").x(0, -size.width, buttonSlideSeconds).y(0, -size.height, buttonSlideSeconds);
    } else {
        log("the story has no picture for its button");
    }
    buttonArea_ = button("continueHit", size).at(-size.width, Scene::SCENE_HEIGHT - size.height).input;
    pin(*buttonArea_, Side::right);
}

void StoryScreen::slideToPage()
{
    buttonArea_->setVisible(false);
    constexpr auto scroll = plProperty::of<&Self::scroll_, &Self::scrollTo>("scroll");
    tween().get("turn")->prop(scroll, scroll_, static_cast<double>(currentPage_), pageSlideSeconds);
}

void StoryScreen::scrollTo(double page)
{
    scroll_ = page;
    if (!story_)
        return;
    // Whatever the window's shape, a page neither shows beside its neighbour nor lies over it.
    const double spacing = std::max(Scene::windowArea(layer::loading).width, Scene::SCENE_WIDTH);
    double x = Scene::visibleWidth() / 2 - scroll_ * spacing;
    for (const Page& each : pages_) {
        each.sheet->setX(x);
        each.gap->setWidth(spacing - Scene::SCENE_WIDTH);
        x += spacing;
    }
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
    if (++currentPage_ < pages_.size())
        return slideToPage();
    buttonArea_->setVisible(false);
    shout(msg::ContinueRequest);
}

void StoryScreen::onStoryTransitionOut()
{
    tween().get("fade")->alpha(1, 0, fadeSeconds);
}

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
