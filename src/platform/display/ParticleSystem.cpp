/*
 * Reads a particle effect from XML, then simulates and paints the particles it describes. The
 * constructor hooks advance to the display frame; advance moves the living particles, emits new
 * ones while time set by start is left, drops the dead and finally signals completed. A particle
 * draws its random numbers once, at birth, and paint interpolates between its start and end look
 * by the share of its life that has passed.
 */
#include "platform/display/ParticleSystem.h"

#include "platform/Host.h"
#include "platform/Random.h"
#include "platform/display/Image.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// Limits what one frame adds to the debt of particles, so a long pause cannot flood the list: 5
// seconds at a rate of 400 count as 1000, not 2000.
constexpr double mostParticlesInAFrame = 1000;

// A random number of 0.75 turns value 1 and variance 0.2 into 1 + 0.2 * 0.5 = 1.1.
double pickFrom(const ParticleEffect::Spread& spread)
{
    return spread.value + spread.variance * (2 * random() - 1);
}

Color mixColors(Color from, Color to, double share)
{
    // Each channel is mixed by itself, because interpolating the packed number would spill from
    // one into the next. Halfway between 255 and 0 is 127.5, which the cast cuts to 127.
    Color mixed = 0;
    for (const int shift : {0, 8, 16})
        mixed |= static_cast<Color>(std::lerp((from >> shift) & 255, (to >> shift) & 255, share)) << shift;
    return mixed;
}

} // namespace

Result<ParticleEffect> ParticleEffect::parse(std::string_view description)
{
    pugi::xml_document document;
    const bool wellFormed = document.load_buffer(description.data(), description.size());
    const pugi::xml_node root = document.child("particles");
    if (!wellFormed || !root)
        return Failure{"not a particle description"};

    // Digits are hexadecimal without a prefix. A missing attribute gives white, but text that does
    // not begin with a number gives 0, black.
    const auto color = [&](const char* name) {
        return static_cast<Color>(std::strtoul(root.attribute(name).as_string("FFFFFF"), nullptr, 16));
    };
    ParticleEffect effect{
        .gravity = {root.attribute("gravityX").as_double(), root.attribute("gravityY").as_double()},
        .blend = std::string_view(root.attribute("blend").value()) == "add" ? BlendMode::add : BlendMode::normal,
        .startColor = color("startColor"),
        .endColor = color("endColor"),
    };
    effect.rate = root.attribute("rate").as_double(effect.rate);

    const std::pair<const char*, Spread*> spreads[] = {
        {"life", &effect.life},
        {"speed", &effect.speed},
        {"emitAngle", &effect.emitAngle},
        {"startSize", &effect.startSize},
        {"endSize", &effect.endSize},
        {"startRotation", &effect.startRotation},
        {"endRotation", &effect.endRotation},
        {"startAlpha", &effect.startAlpha},
        {"endAlpha", &effect.endAlpha},
    };
    for (const auto& [name, spread] : spreads) {
        // A missing element keeps the default of the struct, while a present one replaces both
        // numbers, so leaving out its variance sets that to 0.
        if (const pugi::xml_node node = root.child(name))
            *spread = {node.attribute("value").as_double(), node.attribute("variance").as_double()};
    }
    return effect;
}

// The subscription is the last member, so the state that its callback uses is initialised before
// it connects.
ParticleSystem::ParticleSystem(const ParticleEffect& effect, TextureFrame frame)
    : effect(effect), frame_(std::move(frame)), lastFrameMs_(now()), frames_(Host::current().enterFrame.connect([this] {
          const double previousMs = std::exchange(lastFrameMs_, now());
          advance((lastFrameMs_ - previousMs) / 1000);
      }))
{
}

void ParticleSystem::start(double durationSeconds)
{
    // Starting again replaces the time left instead of adding to it. With a duration of 0 and no
    // particles, the next advance signals completed.
    secondsLeft_ = std::max(0.0, durationSeconds);
    running_ = true;
}

void ParticleSystem::advance(double seconds)
{
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.x += effect.gravity.x * seconds;
        particle.velocity.y += effect.gravity.y * seconds;
        particle.position.x += particle.velocity.x * seconds;
        particle.position.y += particle.velocity.y * seconds;
    }

    // Only the part of the frame before the time runs out emits.
    const double emitting = std::min(seconds, secondsLeft_);
    secondsLeft_ -= emitting;
    // The fraction is carried over: a rate of 40 owes 0.64 after a frame of 0.016 s, and 1.28
    // after the second, which emits one and keeps 0.28.
    for (particlesOwed_ += std::min(emitting * effect.rate, mostParticlesInAFrame); particlesOwed_ >= 1;
         --particlesOwed_)
        emitParticle();
    // The negated test also removes a particle whose life is NaN. Lives of zero or less go here
    // too, before paint divides by them.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });

    // Clearing running_ before the signal lets a listener start the system again. Nothing may
    // follow the signal, since a listener may have destroyed this object.
    if (secondsLeft_ <= 0 && particles_.empty() && std::exchange(running_, false))
        completed.emit();
}

void ParticleSystem::emitParticle()
{
    const double angle = pickFrom(effect.emitAngle);
    const double speed = pickFrom(effect.speed);
    particles_.push_back({
        .position = emitter,
        .velocity = {speed * std::cos(angle), speed * std::sin(angle)},
        .start = {pickFrom(effect.startSize), pickFrom(effect.startRotation), pickFrom(effect.startAlpha)},
        .end = {pickFrom(effect.endSize), pickFrom(effect.endRotation), pickFrom(effect.endAlpha)},
        .life = pickFrom(effect.life),
    });
}

void ParticleSystem::paint(Renderer& renderer, const DrawState& state)
{
    if (frame_.width() <= 0)
        return;
    Image stamp(frame_);
    stamp.pivotX = frame_.width() / 2;
    stamp.pivotY = frame_.height() / 2;
    stamp.blendMode = effect.blend;
    for (const Particle& particle : particles_) {
        const double share = particle.age / particle.life;
        stamp.x = particle.position.x;
        stamp.y = particle.position.y;
        // The size is the width in units: 16 with a frame 32 wide gives a scale of 0.5, for the
        // height as well.
        stamp.scaleX = stamp.scaleY = std::lerp(particle.start.size, particle.end.size, share) / frame_.width();
        stamp.rotation = std::lerp(particle.start.rotation, particle.end.rotation, share);
        stamp.alpha = std::lerp(particle.start.alpha, particle.end.alpha, share);
        stamp.color = mixColors(effect.startColor, effect.endColor, share);
        stamp.draw(renderer, state);
    }
}

} // namespace platform
