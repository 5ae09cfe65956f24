/*
 * Counts enterFrame signals and, at most twice a second, rewrites a text panel with the measured
 * frame rate, the host's own rate and the memory in use. The panel is put on a scene layer once,
 * at creation, and the subscription is dropped before the release goes on.
 */
#include "playloom/externals/stats/plStats.h"

#include "lumaform/plSceneT.h"
#include "platform/Host.h"
#include "playloom/debug/plLog.h"

#include <fmt/core.h>

PL_DEFINE_CLASS(plStats);

namespace {

constexpr double layerWeight = 100000.1;
constexpr double refreshMs = 500;
constexpr platform::Color panelColor = 0x000033;
constexpr platform::Color textColor = 0xFFFF00;

std::string panelText(double framesPerSecond)
{
    return fmt::format("FPS {:.0f} / {:.0f}\nMEM {}", framesPerSecond, platform::Host::current().frameRate(),
                       plMemory::describe(platform::memoryInUse()));
}

} // namespace

void plStats::onCreate()
{
    field_.setStyle(plConsoleFont{.color = textColor}.style());
    field_.background = panelColor;
    field_.setText(panelText(0));

    if (lmGpuScene::root()) {
        log("gpu stats");
        auto& layer = scene().createGpuLayerNode("STATS", layerWeight);
        // Undoes the GPU scene's content scale: a factor of 2 gives the layer a scale of 0.5.
        layer.setScale(1 / lmGpuScene::contentScaleFactor());
        layer.addChild(field_);
    } else {
        scene().createLayerNode("STATS", layerWeight).addChild(field_);
    }

    countedSinceMs_ = platform::now();
    frames_ = platform::Host::current().enterFrame.connect([this] { countFrame(); });
}

void plStats::onPreRelease()
{
    frames_.reset();
    Super::onPreRelease();
}

void plStats::countFrame()
{
    ++framesCounted_;
    // The rate uses the time really elapsed, not the nominal interval: 31 frames in 516 ms show as
    // 60.
    if (const double elapsedMs = platform::now() - countedSinceMs_; elapsedMs >= refreshMs) {
        field_.setText(panelText(std::exchange(framesCounted_, 0) * 1000 / elapsedMs));
        countedSinceMs_ = platform::now();
    }
}
