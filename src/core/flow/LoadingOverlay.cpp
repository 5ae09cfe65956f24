/*
 * Runs the curtain as a cycle: `transitionIn` picks a story or a tip and fades to 1,
 * `finishLowering` opens the story or reports that the curtain is down, and `onScreenLoaded`
 * starts the way back. Without a story the curtain fades to 0 and `finishRising` closes the cycle;
 * with one, it waits for the continue request and then for the story's end. `down_` and `story_`
 * steer these steps, so both are settled before the fade begins.
 */
#include "core/flow/LoadingOverlay.h"

#include "core/flow/StoryScreen.h"
#include "core/profile/Profile.h"

#include <algorithm>

PL_DEFINE_CLASS(LoadingOverlay);

namespace {

constexpr double fadeSeconds = 0.5;
constexpr double backdropOversize = 1.2;

// From the middle of the screen's top edge.
constexpr double logoY = Scene::SCENE_HEIGHT / 2;
constexpr auto captionBox = Widget::boxAround({0, logoY + 250}, {1000, 80});
constexpr auto tipBox = Widget::boxAround({0, Scene::SCENE_HEIGHT - 220}, {Scene::SCENE_WIDTH, 200});

constexpr platform::Color grey = 0x808080;
constexpr auto captionLettering = Lettering(50, grey).storybook().italic().top();
constexpr auto tipLettering = Lettering(40, grey).storybook().bottom();

std::string_view storyId(LoadingOverlay::Kind kind)
{
    using enum LoadingOverlay::Kind;
    if (kind == intro)
        return "intro001";
    // The introduction is chosen above without a profile; the level's stories need one to know the
    // current map and level.
    Profile* profile = Profile::current();
    if (kind == plain || !profile)
        return {};
    const LevelNodeData level = profile->levelNodeXML(profile->currentMapID(), profile->currentLevelID());
    return kind == load ? level.loadStorySlide() : level.victoryStorySlide();
}

std::optional<plXml> chooseStory(LoadingOverlay::Kind kind)
{
    const plXml gameInfo = dataFile(key::gameinfo_xml);
    const std::string_view id = storyId(kind);
    if (!gameInfo || id.empty())
        return std::nullopt;
    // The optional is filled even if no story has this id, so the curtain then takes the story's
    // path and shows no tip.
    return gameInfo["stories"].child("story", "id", id);
}

std::string_view chooseTip()
{
    const auto tips = dataFile(key::gameinfo_xml)["flavor"].children("copy");
    return tips.empty() ? "" : plObject::pick(tips).text();
}

} // namespace

void LoadingOverlay::onCreate()
{
    listen();
    globals().set(key::loadingScreen, false);
    build();
}

void LoadingOverlay::build()
{
    curtain_ = &scene().createGpuTransformNode("curtain").setAlpha(0);
    backdrop_ = &picture("loadload", "loadscreen").smooth(false).attach(*curtain_);
    coverScreen();

    auto& middle = scene().createGpuTransformNode("middle").attach(*curtain_);
    pin(middle, Side::middle);
    picture("loadload", "TZ_Loading").center().at(0, logoY).attach(middle);
    tip_ = &text("", tipBox, tipLettering).attach(middle);
    text("Loading...", captionBox, captionLettering).attach(middle);

    tween().add(*curtain_, "fade");
}

void LoadingOverlay::coverScreen()
{
    const double unitsPerPixel = globals().get(key::INPUT_DRAG_SCALE).value_or(1);
    // With a scale of 1 the backdrop is 1.2 times the scene's width, until the visible width
    // exceeds that and takes over.
    const platform::Rect covered = Scene::covering(
        layer::loading, {0, 0, std::max(Scene::SCENE_WIDTH * unitsPerPixel * backdropOversize, Scene::visibleWidth()),
                         Scene::SCENE_HEIGHT * backdropOversize});
    backdrop_->at(covered.x, covered.y).setWidth(covered.width).setHeight(covered.height);
}

void LoadingOverlay::transitionIn(Kind kind)
{
    globals().set(key::popPause, true);
    // A second request while the curtain is down keeps the story and tip already chosen; the
    // repeated message is enough for the flow to swap in the newer screen.
    if (std::exchange(down_, true))
        return shout(msg::LoadScreenReady);

    globals().set(key::loadingScreen, true);
    curtain_->attach(layer::loading);
    Scene::setScreenInput(false);
    // The very first time there is nothing to hide, so the curtain stays at alpha 0 and no story
    // or tip is chosen.
    if (std::exchange(firstTime_, false))
        return shout(msg::LoadScreenReady);

    story_ = chooseStory(kind);
    tip_->setText(story_ ? "" : chooseTip());
    fadeTo(1);
}

void LoadingOverlay::onScreenLoaded()
{
    // Cleared before the curtain rises, so a request during the fade starts a full new lowering.
    down_ = false;
    if (story_)
        shout(msg::ShowContinue);
    else
        transitionOut();
}

void LoadingOverlay::transitionOut()
{
    // The art was switched off behind the full curtain and has to be back before the fade begins
    // to reveal it.
    Scene::setScreenArt(true);
    fadeTo(0);
    Scene::setScreenInput(true);
}

void LoadingOverlay::onContinueRequest()
{
    // The story's own fade is what uncovers the screen.
    Scene::setScreenArt(true);
    curtain_->setAlpha(0);
    story_.reset();
    shout(msg::StoryTransitionOut);
}

void LoadingOverlay::fadeTo(double alpha)
{
    // Input is back while the curtain still rises. A lowering then replaces that fade, whose end is never reported.
    tween().get("fade")->alpha(curtain_->alpha(), alpha, fadeSeconds);
}

void LoadingOverlay::onTweenEnd(const plTweenEnd& end)
{
    // The fade's target tells the direction, and the exact comparison holds because
    // `transitionOut` passes a plain 0.
    if (end.tween.to == 0)
        finishRising();
    else
        finishLowering();
}

void LoadingOverlay::finishLowering()
{
    Scene::setScreenArt(false);
    if (story_)
        create<StoryScreen>().setup(*story_);
    else
        shout(msg::LoadScreenReady);
}

void LoadingOverlay::finishRising()
{
    globals().set(key::popPause);
    globals().set(key::loadingScreen, false);
    curtain_->detach();
    shout(msg::LoadScreenDone);
}
