/*
 * Runs one particle emitter inside a container, made from a loaded effect and a frame of the
 * particle atlas. Position goes to the container, or to the emitter alone after global. The
 * emitter's completion signal leads to complete, which starts an endless emission again and ends a
 * finite one.
 */
#include "lumaform/gpu/lmGpuParticleNode.h"

#include "lumaform/gpu/lmGpuParticleEffectLibrary.h"
#include "lumaform/textures/lmGpuTextureLibrary.h"

PL_DEFINE_CLASS(lmGpuParticleNode);

namespace {
constexpr std::string_view particleAtlas = "particles";
}

lmGpuParticleNode& lmGpuParticleNode::usingEffectFromLibrary(std::string_view effectId, std::string_view frameName)
{
    const platform::ParticleEffect* effect = lmGpuParticleEffectLibrary::getEffect(effectId);
    if (!effect || !lmGpuTextureLibrary::hasFrame(particleAtlas, frameName)) {
        // The node then has no emitter: start only notes the duration, and stop and setEmitAngle
        // do nothing.
        pl::fault("particle effect", effectId, "or its frame", frameName, "is not loaded");
    } else if (auto* container = dynamic_cast<platform::Container*>(content())) {
        const auto& frame = *lmGpuTextureLibrary::getTextureAtlas(particleAtlas)->find(frameName);
        emitter_ = &container->createChild<platform::ParticleSystem>(*effect, frame);
        completion_ = emitter_->completed.connect([this] { complete(); });
    }
    return *this;
}

lmGpuParticleNode& lmGpuParticleNode::global()
{
    global_ = true;
    // The container goes to the origin because placeX and placeY no longer move it. An offset left
    // here would be added to the emitter's position.
    write(&platform::DisplayObject::x, 0.0);
    write(&platform::DisplayObject::y, 0.0);
    refresh();
    return *this;
}

lmGpuParticleNode& lmGpuParticleNode::start(double seconds)
{
    desiredDuration_ = seconds;
    if (emitter_)
        emitter_->start(seconds);
    return *this;
}

lmGpuParticleNode& lmGpuParticleNode::stop()
{
    if (emitter_)
        emitter_->stop();
    return *this;
}

lmGpuParticleNode& lmGpuParticleNode::setEmitAngle(double angle)
{
    if (emitter_) {
        platform::ParticleEffect& effect = emitter_->effect;
        // The exchange stores the new angle and yields the old one, so going from 0.2 to 0.5 turns
        // both rotations by 0.3 and keeps their difference.
        const double turn = angle - std::exchange(effect.emitAngle.value, angle);
        effect.startRotation.value += turn;
        effect.endRotation.value += turn;
    }
    return *this;
}

void lmGpuParticleNode::placeX()
{
    if (!global_)
        content()->x = x();
    else if (emitter_)
        emitter_->emitter.x = x();
}

void lmGpuParticleNode::placeY()
{
    if (!global_)
        content()->y = y();
    else if (emitter_)
        emitter_->emitter.y = y();
}

void lmGpuParticleNode::complete()
{
    if (desiredDuration_ == endless) {
        start();
    } else {
        // The owner is told before the release, while the node it receives is still in use.
        callOwner(msg::onParticleEffectEnd, *this);
        release();
    }
}
