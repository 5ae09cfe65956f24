#pragma once

#include "playloom/core/plMessage.h"

class lmGpuParticleNode;
class lmGpuRoot;

namespace msg {

// A resize of the stage sends these three, in this order.
PL_MESSAGE(RefreshScene, void());
PL_MESSAGE(RefreshLayerTransform, void());
PL_MESSAGE(SceneResize, void());

PL_MESSAGE(DeviceReorient, void());
PL_MESSAGE(GpuRoot, void(lmGpuRoot& root));

/// The group's loads have been requested. None of its files has arrived yet.
PL_MESSAGE(TextureGroupLoaded, void(plName group));
PL_MESSAGE(TextureCreationProgress, void(double fraction));
PL_MESSAGE(TextureCreationConfirmed, void(plName report));
/// The atlases requested before the report are there to be drawn from.
PL_MESSAGE(TextureCreationComplete, void(plName report));

// From a node to the element that owns it.
PL_CALLBACK(onAnimationLoop, void(plName animation));
PL_CALLBACK(onAnimationEnd, void(plName animation));
PL_CALLBACK(onParticleEffectEnd, void(lmGpuParticleNode& node));

// To nodes, as in `scene().whisper(msg::tempSmooth, true)`.
PL_CALLBACK(onUpdateOffset, void());
PL_CALLBACK(smooth, void(bool on));
PL_CALLBACK(tempSmooth, void(bool on));

} // namespace msg
