#pragma once

#include "lumaform/gpu/lmGpuSceneNode.h"
#include "platform/display/ParticleSystem.h"

#include <limits>

/// One particle emitter. It ignores the node offset. When a finite emission is over it calls `onParticleEffectEnd` on
/// the element that owns it, and releases itself.
class lmGpuParticleNode : public lmChained<lmGpuParticleNode, lmGpuSceneNode> {
    PL_DECLARE_CLASS(lmGpuParticleNode, lmGpuSceneNode);

public:
    static constexpr double endless = std::numeric_limits<double>::max();

    /// The particles show that frame of the atlas "particles".
    Self& usingEffectFromLibrary(std::string_view effectId, std::string_view frameName);
    /// From now on the node's position moves only the emitter, and particles stay where they were born.
    Self& global();

    Self& start(double seconds = endless);
    /// The particles that are out finish their lives.
    Self& stop();
    double desiredDuration() const { return desiredDuration_; }

    /// In radians. The particles turn with it.
    double emitAngle() const { return emitter_ ? emitter_->effect.emitAngle.value : 0; }
    Self& setEmitAngle(double angle);

private:
    void onCreate() override { makeContent<platform::Container>(); }
    /// Its emitter may have gone, or come, since it was last placed.
    bool placedByOffsetAlone() const override { return false; }
    void placeX() override;
    void placeY() override;
    void complete();

    platform::Watch<platform::ParticleSystem> emitter_;
    platform::Subscription completion_;
    bool global_ = false;
    double desiredDuration_ = 0;
};
