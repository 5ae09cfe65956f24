#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

/// How an emitter makes its particles. Times are in seconds, angles in radians, lengths in units.
///
///     <particles rate="40" gravityX="0" gravityY="98" blend="add" startColor="FFC040" endColor="802000">
///         <life value="1" variance="0.2"/> ...one such element for each `Spread` below, all optional
///     </particles>
struct ParticleEffect {
    /// Each particle draws its own number from `value` - `variance` to `value` + `variance`.
    struct Spread {
        double value = 0;
        double variance = 0;
    };

    static Result<ParticleEffect> parse(std::string_view description);

    double rate = 10; ///< Particles a second.
    Point gravity;
    BlendMode blend = BlendMode::normal;
    Color startColor = 0xFFFFFF;
    Color endColor = 0xFFFFFF;
    Spread life{1};
    Spread speed;
    Spread emitAngle;
    Spread startSize{16};
    Spread endSize{16};
    Spread startRotation;
    Spread endRotation;
    Spread startAlpha{1};
    Spread endAlpha;
};

/// An emitter and its particles. It advances with every display frame for as long as it exists.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(const ParticleEffect& effect, TextureFrame frame);

    ParticleEffect effect; ///< Changes apply to the particles still to come.
    Point emitter;         ///< Moving it leaves the particles where they were born.

    void start(double durationSeconds);

    /// Stops emitting; the particles finish their lives.
    void stop() { secondsLeft_ = 0; }

    std::size_t particleCount() const { return particles_.size(); }

    /// It has stopped emitting and its last particle is gone. A listener may destroy it.
    Signal<> completed;

protected:
    void measure(Extent&, const Matrix&) const override {}
    void paint(Renderer& renderer, const DrawState& state) override;

private:
    struct Look {
        double size, rotation, alpha;
    };
    struct Particle {
        Point position, velocity;
        Look start, end;
        double life = 0;
        double age = 0;
    };

    void advance(double seconds);
    void emitParticle();

    TextureFrame frame_;
    std::vector<Particle> particles_;
    double secondsLeft_ = 0;
    double particlesOwed_ = 0;
    double lastFrameMs_;
    bool running_ = false;
    Subscription frames_;
};

} // namespace platform
