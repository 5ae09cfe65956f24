#include "gui/screens/Splash.h"

PL_DEFINE_CLASS(Splash);

namespace {
constexpr double holdSeconds = 2;
constexpr double fadeSeconds = 0.5;
constexpr double backdropOversize = 2;
} // namespace

void Splash::onCreate()
{
    picture("loadload", "loadscreen")
        .setWidth(Scene::visibleWidth() * backdropOversize)
        .setHeight(Scene::SCENE_HEIGHT * backdropOversize)
        .attach(layer::splash);
    logo_ = &picture("KelvornLogo", "Kelvorn_Art").center().at(0, Scene::SCENE_HEIGHT / 2).attach(layer::splash);
    pin(*logo_, Side::middle);

    action().delayS(holdSeconds, &Self::delayScreenSwap);
    shout(msg::ScreenLoaded);
}

void Splash::delayScreenSwap()
{
    tween().add(*logo_, "logo").alpha(1, 0, fadeSeconds);
}
