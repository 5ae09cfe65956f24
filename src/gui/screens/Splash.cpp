/*
 * Covers the splash layer with a backdrop and a logo, holds them for two seconds, then fades the
 * logo over half a second.
 */
#include "gui/screens/Splash.h"

PL_DEFINE_CLASS(Splash);

namespace {
constexpr double holdSeconds = 2;
constexpr double fadeSeconds = 0.5;
constexpr double backdropOversize = 2;
} // namespace

void Splash::onCreate()
{
    const platform::Rect covered = Scene::covering(
        layer::splash, {0, 0, Scene::visibleWidth() * backdropOversize, Scene::SCENE_HEIGHT * backdropOversize});
    picture("loadload", "loadscreen")
        .at(covered.x, covered.y)
        .setWidth(covered.width)
        .setHeight(covered.height)
        .attach(layer::splash);
    logo_ = &picture("KelvornLogo", "Kelvorn_Art").center().at(0, Scene::SCENE_HEIGHT / 2).attach(layer::splash);
    pin(*logo_, Side::middle);

    action().delayS(holdSeconds, &Self::delayScreenSwap);
    shout(msg::ScreenLoaded);
}

void Splash::delayScreenSwap()
{
    // The screen moves on from onTweenEnd, so this fade is also what ends it.
    tween().add(*logo_, "logo").alpha(1, 0, fadeSeconds);
}
