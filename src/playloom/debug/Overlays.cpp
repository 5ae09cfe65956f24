/*
 * Draws debug figures in text fields, each on a scene layer centred on the stage. An overlay puts
 * up its field and activates a state when it is created; the update method of that state then
 * places the field afresh, so it follows a change of the stage's size, and renews its text. The
 * factory's list of live objects serves both to find the overlay of a kind and to release an older
 * one.
 */
#include "playloom/debug/Overlays.h"

#include "lumaform/plSceneT.h"
#include "platform/Host.h"
#include "playloom/debug/plLog.h"
#include "playloom/utils/Numbers.h"

PL_DEFINE_CLASS(plOverlay);
PL_DEFINE_CLASS(plObjectList);
PL_DEFINE_CLASS(plFPS);
PL_DEFINE_CLASS(plMemory);

namespace {

constexpr double memoryWeight = 100000.1;
constexpr double fpsWeight = 100000.2;
constexpr double objectListWeight = 100000.3;

constexpr double objectListAlpha = 0.8;
constexpr double fpsFromRight = 40;
constexpr double fromBottom = 20;

} // namespace

plObject* plOverlay::liveInstanceOf(const plClass& type)
{
    for (plObject* overlay : plFactory::lookupType(type)) {
        if (!overlay->released())
            return overlay;
    }
    return nullptr;
}

// The new overlay is passed over because the factory may list it already.
void plOverlay::onPreCreate()
{
    for (plObject* overlay : plFactory::lookupType(type())) {
        if (overlay != this)
            overlay->release();
    }
}

lmLayerNode& plOverlay::showOn(plName layerName, double weight)
{
    auto& layer = scene().createLayerNode(layerName, weight).center();
    layer.addChild(field_);
    return layer;
}

platform::Point plOverlay::stageCorner()
{
    const platform::Stage& stage = platform::Host::current().stage();
    return {stage.stageWidth() / 2.0, stage.stageHeight() / 2.0};
}

void plObjectList::onCreate()
{
    field_.setStyle(plConsoleFont{.color = 0xFFFFFF}.style());
    field_.background = 0x000000;
    field_.alpha = objectListAlpha;
    field_.inputEnabled = false;
    showOn("OBJS", objectListWeight).enableInput();
    $activate("OBJSUpdate");
    log("test");
}

void plObjectList::$OBJSUpdate_onUpdate()
{
    field_.x = -stageCorner().x;
    field_.y = -stageCorner().y;
    field_.setText(plFactory::reportString());
}

void plFPS::onCreate()
{
    field_.blendMode = platform::BlendMode::difference;
    showOn("FPS", fpsWeight);
    $activate("FPSUpdate");
    // Display frames only record their interval here; the text is renewed on the update clock,
    // which may run at another rate.
    frames_ = platform::Host::current().enterFrame.connect([this] {
        const double previousMs = std::exchange(lastFrameMs_, platform::now());
        intervalMs_ = lastFrameMs_ - previousMs;
    });
}

void plFPS::onPreRelease()
{
    // The handler holds `this`, so it is disconnected before the overlay is let go.
    frames_.reset();
    Super::onPreRelease();
}

void plFPS::$FPSUpdate_onUpdate()
{
    field_.x = stageCorner().x - fpsFromRight;
    field_.y = stageCorner().y - fromBottom;
    // Rounding can make a frame of 1000 / 60 ms slightly too long, which would give just under 60;
    // the tolerance lifts it over. With no measurable interval the figure is 0, not a division by
    // zero.
    const double intervalMs = intervalMs_ - plTime::toleranceMs;
    field_.setText(pl::toText(intervalMs > 0 ? pl::toWhole(1000 / intervalMs) : 0));
}

std::string plMemory::describe(std::size_t bytes)
{
    // 1600000 bytes are 1.5258 megabytes; times 100 and cut that is 152, so 1.52.
    return pl::toText(std::trunc(static_cast<double>(bytes) / 1024 / 1024 * 100) / 100) + "MB";
}

void plMemory::onCreate()
{
    field_.blendMode = platform::BlendMode::difference;
    showOn("MEM", memoryWeight);
    $activate("MEMUpdate");
}

void plMemory::$MEMUpdate_onUpdate()
{
    field_.y = stageCorner().y - fromBottom;
    field_.setText(describe(platform::memoryInUse()));
    // The width depends on the text, so centring has to follow `setText`.
    field_.x = -field_.width() / 2;
}
