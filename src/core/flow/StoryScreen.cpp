#include "core/flow/StoryScreen.h"

#include <fmt/format.h>

#include <algorithm>

PL_DEFINE_CLASS(StoryScreen);

namespace {

constexpr double fadeSeconds = 0.5;
constexpr double buttonSlideSeconds = 0.5;
constexpr double pageSlideSeconds = 1;
constexpr Widget::Size buttonSizeWithoutArt{420, 230};
/// The widest that the frame around a page grows: a 16:9 window's width. A wider window shows the page, dimmed and
/// enlarged, around it.
constexpr double widestFrame = Scene::SCENE_HEIGHT * 16 / 9;
constexpr platform::Color dimmed = 0x404040;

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
        const std::string_view atlas = page.content.text("atlas");
        if (auto* art = pictureIfLoaded(atlas, page.content.text())) {
            const auto name = plName::intern(fmt::format("surround_{}", &page - pages_.data()));
            page.surround = &scene().createGpuSpriteNode(name).usingTextureFromLibraryAtlas(atlas, page.content.text());
            page.surround->smooth().center().at(0, Scene::SCENE_HEIGHT / 2).attach(*page.sheet);
            page.surround->image().color = dimmed;
            art->center().at(0, Scene::SCENE_HEIGHT / 2).attach(*page.sheet);
        }
        for (lmGpuSceneNode** gap : {&page.leftGap, &page.rightGap}) {
            *gap = &picture("loadload", "loadscreen").smooth(false).attach(*page.sheet);
            (*gap)->setHeight(Scene::SCENE_HEIGHT * 2);
        }
        page.rightGap->setX(Scene::SCENE_WIDTH / 2);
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
    const double corner = visible / 2 + std::min(visible, widestFrame) / 2;
    if (buttonCorner_)
        buttonCorner_->setX(corner);
    if (buttonArea_)
        buttonArea_->setX(corner - buttonSize_.width);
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
    const platform::Rect window = Scene::windowArea(layer::loading);
    const double enlarged = std::max({window.width / Scene::SCENE_WIDTH, window.height / Scene::SCENE_HEIGHT, 1.0});
    const double spacing = Scene::SCENE_WIDTH * enlarged;
    const double frame = std::min(Scene::visibleWidth(), widestFrame);
    const double gapWidth = std::max(frame - Scene::SCENE_WIDTH, 0.0) / 2 + 1;
    double x = Scene::visibleWidth() / 2 - scroll_ * spacing;
    for (const Page& each : pages_) {
        each.sheet->setX(x);
        each.leftGap->setX(-Scene::SCENE_WIDTH / 2 - gapWidth).setWidth(gapWidth);
        each.rightGap->setWidth(gapWidth);
        if (each.surround)
            each.surround->setScale(enlarged).setVisible(spacing > frame + 1 ||
                                                         window.height > Scene::SCENE_HEIGHT + 1);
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
