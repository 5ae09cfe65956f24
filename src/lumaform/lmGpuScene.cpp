/*
 * Keeps one application-wide record of the GPU list's root, layers and size, which the static
 * functions read and write. Creation sizes the GPU stage and asks the platform to prepare it; the
 * callback then adds the root container to the stage and shouts `GpuRoot`. Handling that message
 * records the root, attaches the layers set up earlier and reports the GPU ready to the
 * application. A change of size mode shouts `RefreshScene`, whose handler works out the stage size
 * anew.
 */
#include "lumaform/lmGpuScene.h"

#include "lumaform/lmLayerStack.h"
#include "lumaform/lmScene.h"
#include "platform/Host.h"

PL_DEFINE_CLASS(lmGpuScene);

namespace {

/// Moves a report out of the load that finished last, so that the art is built from a tick of its own.
constexpr double reportDelayMs = 100;

enum class SizeMode { noScale, fillHorizontal, fillVertical, manual };

struct GpuList {
    bool enabled = false;
    lmGpuRoot* root = nullptr;
    lmLayerStack<lmGpuLayerNode> layers;
    double textureScaleFactor = 1;
    bool handleLostContext = false;
    bool autoResize = false;
    SizeMode sizeMode = SizeMode::noScale;
    double fixedWidth = 0;
    double fixedHeight = 0;
};

plAppLocal<GpuList> list;

platform::GpuStage& gpuStage()
{
    return platform::Host::current().gpuStage();
}

void chooseSizeMode(SizeMode mode)
{
    list->sizeMode = mode;
    plObject::shout(msg::RefreshScene);
}

// The free side follows the window's proportions: in a window of 800 by 600, `fillHorizontal` with
// a fixed width of 1000 gives 1000 by 750.
platform::Point stageSizeIn(const platform::Rect& window)
{
    switch (list->sizeMode) {
    case SizeMode::fillHorizontal:
        return {list->fixedWidth, window.height * list->fixedWidth / window.width};
    case SizeMode::fillVertical:
        return {window.width * list->fixedHeight / window.height, list->fixedHeight};
    case SizeMode::manual:
        return {list->fixedWidth, list->fixedHeight};
    case SizeMode::noScale:
        break;
    }
    return {window.width, window.height};
}

} // namespace

void lmGpuScene::onCreate()
{
    // Listening starts before `prepare`, whose callback shouts a message that this object handles
    // itself.
    listen();
    list->enabled = true;
    // Both sides start from the current stage size, so fixing only one of them leaves the other
    // with the size found here.
    list->fixedWidth = lmScene::stage().stageWidth();
    list->fixedHeight = lmScene::stage().stageHeight();
    log("[Lumaform] gpu viewport:", list->fixedWidth, list->fixedHeight);
    onRefreshScene();
    preparation_ = gpuStage().prepare([this] {
        gpuStage().addChild(rootContainer_);
        shout(msg::GpuRoot, rootContainer_);
    });
}

void lmGpuScene::onGpuRoot(lmGpuRoot& root)
{
    // The root has to be recorded before `sort`, which reads it to attach the layers made while it
    // was null.
    list->root = &root;
    sort();
    plApp::gpuReady();
}

void lmGpuScene::onRefreshScene()
{
    platform::GpuStage& stage = gpuStage();
    stage.viewport.width = lmScene::stage().stageWidth();
    stage.viewport.height = lmScene::stage().stageHeight();
    const platform::Point size = stageSizeIn(stage.viewport);
    stage.stageWidth = size.x;
    stage.stageHeight = size.y;
}

void lmGpuScene::onTextureCreationConfirmed(plName report)
{
    // Screens are promised their art no sooner than this after the last load, and that load may have ended late in
    // the gap between two ticks, which the wait would count whole.
    action().delayMS(reportDelayMs + plTime::passedOfNextTickMs(), &Self::textureCreationCompleted, report);
}

lmGpuRoot* lmGpuScene::root()
{
    return list->root;
}

bool lmGpuScene::enabled()
{
    return list->enabled;
}

double lmGpuScene::contentScaleFactor()
{
    return gpuStage().contentScaleFactor();
}

double lmGpuScene::textureScaleFactor()
{
    return list->textureScaleFactor;
}

void lmGpuScene::setTextureScaleFactor(double scale)
{
    list->textureScaleFactor = scale;
}

bool lmGpuScene::handleLostContext()
{
    return list->handleLostContext;
}

void lmGpuScene::setHandleLostContext(bool on)
{
    list->handleLostContext = on;
}

void lmGpuScene::setAutoResize(bool on)
{
    list->autoResize = on;
}

void lmGpuScene::setStageWidth(double width)
{
    list->fixedWidth = width;
    chooseSizeMode(SizeMode::manual);
}

void lmGpuScene::setStageHeight(double height)
{
    list->fixedHeight = height;
    chooseSizeMode(SizeMode::manual);
}

void lmGpuScene::fillHorizontal()
{
    // Uses the width recorded last, so `setStageWidth` has to come before this call; coming after
    // it, it would switch the mode to manual.
    chooseSizeMode(SizeMode::fillHorizontal);
}

void lmGpuScene::fillVeritcal()
{
    chooseSizeMode(SizeMode::fillVertical);
}

lmGpuLayerNode* lmGpuScene::getLayer(plName name)
{
    return list->layers.find(name);
}

lmGpuLayerNode& lmGpuScene::setupLayer(plName name, double weight)
{
    // Before `GpuRoot` the root is null, so a new layer is kept in order but not yet attached.
    return list->layers.setup(name, weight, root());
}

void lmGpuScene::sort()
{
    list->layers.sort(root());
}
