/*
 * Holds the classic list's root, layers, scale and offset in application-wide state behind static
 * functions. Creation puts the root on the stage and turns the stage's resize and orientation
 * signals into messages. Setting a global scale or offset stores the value and then shouts
 * `RefreshLayerTransform`.
 */
#include "lumaform/lmScene.h"

#include "lumaform/lmLayerStack.h"
#include "platform/Host.h"

#include <cmath>

PL_DEFINE_CLASS(lmScene);

namespace {

struct ClassicList {
    platform::Container root;
    lmLayerStack<lmLayerNode> layers;
    platform::Point scale{1, 1};
    platform::Point offset;
};

plAppLocal<ClassicList> list;

// `setting` refers to a field of `list`. It is written before the shout, so a listener that reads
// the globals gets the new value.
void transformLayers(double& setting, double value)
{
    setting = value;
    plObject::shout(msg::RefreshLayerTransform);
}

} // namespace

void lmScene::onCreate()
{
    stage().addChild(root());
    resizes_ = stage().resized.connect([] {
        log("[LumaForm] screen resolution changed to", stage().stageWidth(), stage().stageHeight());
        shout(msg::RefreshScene);
        shout(msg::RefreshLayerTransform);
        // Shouted last, after the messages that ask for the sizes and the layer transforms to be
        // refreshed.
        shout(msg::SceneResize);
    });
    reorientations_ = stage().orientationChanged.connect([](std::string_view from, std::string_view to) {
        log("[LumaForm] device orientation changed from", from, "to", to);
        shout(msg::DeviceReorient);
    });
}

platform::Container& lmScene::root()
{
    return list->root;
}

platform::Stage& lmScene::stage()
{
    return platform::Host::current().stage();
}

double lmScene::dpi()
{
    return platform::Host::current().device().dpi;
}

double lmScene::deviceWidth()
{
    // Pixels divided by dots per inch: 1920 at 160 dpi are 12 inches.
    return platform::Host::current().device().screenWidth / dpi();
}

double lmScene::deviceHeight()
{
    return platform::Host::current().device().screenHeight / dpi();
}

double lmScene::screenSize()
{
    return std::hypot(deviceWidth(), deviceHeight());
}

double lmScene::globalScaleX()
{
    return list->scale.x;
}

double lmScene::globalScaleY()
{
    return list->scale.y;
}

double lmScene::globalOffsetX()
{
    return list->offset.x;
}

double lmScene::globalOffsetY()
{
    return list->offset.y;
}

void lmScene::setGlobalScale(double scale)
{
    // Written directly, so that both scales change with a single shout, the one from
    // `setGlobalScaleY`.
    list->scale.x = scale;
    setGlobalScaleY(scale);
}

void lmScene::setGlobalScaleX(double scale)
{
    transformLayers(list->scale.x, scale);
}

void lmScene::setGlobalScaleY(double scale)
{
    transformLayers(list->scale.y, scale);
}

void lmScene::setGlobalOffsetX(double offset)
{
    transformLayers(list->offset.x, offset);
}

void lmScene::setGlobalOffsetY(double offset)
{
    transformLayers(list->offset.y, offset);
}

lmLayerNode* lmScene::getLayer(plName name)
{
    return list->layers.find(name);
}

lmLayerNode& lmScene::setupLayer(plName name, double weight)
{
    // This root is there from the start, so a new layer is attached at once.
    return list->layers.setup(name, weight, &root());
}

void lmScene::sort()
{
    list->layers.sort(&root());
}
