/*
 * Simulates particles in the object's own space and draws them as sprites. Each step splits its
 * time at the ends of rounds, emits the bursts and the steady rate for each piece, then moves all
 * particles and drops the expired ones. The clock within the round decides what is emitted, while
 * each particle's own age drives its size and fade.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace tapgrove {
namespace {

constexpr float PrewarmStep = 0.1f;

float DrawFrom(Vec2 range)
{
    return Random::Effects().Range(range.x, range.y);
}

float Largest(Vec2 range)
{
    // A range may be authored with its ends in either order.
    return std::max(range.x, range.y);
}

} // namespace

void ParticleSystem::Burst::Describe(Fields<Burst>& fields)
{
    fields.Add("time", &Burst::time).Min(0);
    fields.Add("count", &Burst::count).Min(0);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields)
{
    using Self = ParticleSystem;
    fields.Include<Renderer>();
    fields.Add("loop", &Self::loop);
    fields.Add("prewarm", &Self::prewarm);
    fields.Add("duration", &Self::duration).Min(0.01);
    fields.Add("startDelay", &Self::startDelay).Min(0);
    fields.Add("simulationSpeed", &Self::simulationSpeed).Min(0);
    fields.Add("emission", &Self::emission);
    fields.Add("rate", &Self::rate).Min(0);
    fields.Add("bursts", &Self::bursts);
    fields.Add("maxParticles", &Self::maxParticles).Min(0);
    fields.Add("area", &Self::area);
    fields.Add("sprites", &Self::sprites);
    fields.Add("lifetime", &Self::lifetime).Min(0);
    fields.Add("lifetimeOverDuration", &Self::lifetimeOverDuration);
    fields.Add("speed", &Self::speed);
    fields.Add("direction", &Self::direction);
    fields.Add("size", &Self::size);
    fields.Add("rotation", &Self::rotation);
    fields.Add("spin", &Self::spin);
    fields.Add("gravity", &Self::gravity);
    fields.Add("drag", &Self::drag).Min(0);
    fields.Add("color", &Self::color);
    fields.Add("alphaOverLife", &Self::alphaOverLife);
    fields.Add("sizeOverLife", &Self::sizeOverLife);
}

float ParticleSystem::LongestStartDelay() const
{
    return Largest(startDelay);
}

float ParticleSystem::LongestLifetime() const
{
    // An empty curve counts as factor 1. With a lifetime of 1 to 2 and keys of 0.5 and 1.5, the
    // result is 2 * 1.5 = 3 seconds.
    float factor = lifetimeOverDuration.keys.empty() ? 1 : 0;
    for (const Vec2 key : lifetimeOverDuration.keys)
        factor = std::max(factor, key.y);
    return Largest(lifetime) * factor;
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    particles.clear();
    owed = 0;
    const bool warm = loop && prewarm;
    // A prewarmed system skips the start delay; otherwise the clock starts below zero and nothing
    // is due until it reaches zero.
    clock = warm ? 0 : -DrawFrom(startDelay);
    // Simulates slightly more than the longest lifetime, so the system looks as if it had long
    // been running. A lifetime of 2.25 seconds takes 22 + 1 steps of 0.1.
    for (int steps = warm ? FloorToInt(LongestLifetime() / PrewarmStep) + 1 : 0; steps > 0; --steps)
        Simulate(PrewarmStep);
}

void ParticleSystem::OnUpdate()
{
    const float seconds = Time::Delta() * simulationSpeed;
    if (seconds > 0)
        Simulate(seconds);
}

void ParticleSystem::Simulate(float seconds)
{
    float end = clock + seconds;
    // With a duration of 1, a clock of 0.9 and a step of 0.3, this emits for 0.9 to 1, then
    // restarts at 0 and leaves 0 to 0.2 for the call below. The minimum duration keeps the loop
    // finite.
    while (loop && end >= duration) {
        EmitBetween(clock, duration);
        clock = 0;
        end -= duration;
    }
    EmitBetween(clock, end);
    clock = end;
    MoveParticles(seconds);
}

void ParticleSystem::EmitBetween(float from, float to)
{
    if (!emission)
        return;
    for (const Burst& burst : bursts) {
        // The end is excluded, so a burst on the border of two steps fires once, in the later one.
        if (burst.time >= from && burst.time < to)
            Emit(burst.count, burst.time);
    }
    // Clamping leaves out the start delay and any time after the round. At a rate of 10, a step of
    // 0.25 owes 2.5: two are emitted and 0.5 is carried over, so the next such step emits three.
    owed += rate * (std::clamp(to, 0.0f, duration) - std::clamp(from, 0.0f, duration));
    const float whole = std::floor(owed);
    owed -= whole;
    Emit(FloorToInt(whole), to);
}

void ParticleSystem::Emit(int count, float time)
{
    // Particles beyond the maximum are dropped and not made up for later, because they have
    // already been taken off what is owed.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        const Vec2 heading = Direction(DrawFrom(direction));
        particles.push_back({
            .position = area * Vec2{DrawFrom({-0.5f, 0.5f}), DrawFrom({-0.5f, 0.5f})},
            .velocity = heading * DrawFrom(speed),
            .rotation = DrawFrom(rotation),
            .spin = DrawFrom(spin),
            .size = DrawFrom(size),
            .age = 0,
            .lifetime = DrawFrom(lifetime) * lifetimeOverDuration.Evaluate(time / duration, 1),
            .sprite = sprites.empty() ? 0 : Random::Effects().Index(sprites.size()),
        });
    }
}

void ParticleSystem::MoveParticles(float seconds)
{
    if (particles.empty())
        return;
    // Down stays down, however the object is turned or flipped.
    const Vec2 fall = Normalized(Owner().Matrix().Inverse().Vector({0, -1})) * (gravity * seconds);
    // Exponential decay makes the loss of speed independent of the frame rate: two half steps keep
    // as much as one whole step.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // What survives has an age below its lifetime, so the lifetime is above zero and the divisions
    // by it below are sound.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Affine ParticleSystem::MatrixOf(const Particle& particle) const
{
    const float scale = particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime, 1);
    // Positions are in world units, and the matrix works in design units.
    return Affine::From(particle.position * Sprite::DefaultPixelsPerUnit, particle.rotation, Vec2(scale));
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    return color.WithAlpha(color.a * alphaOverLife.Evaluate(particle.age / particle.lifetime, 1));
}

void ParticleSystem::Draw(Painter& painter, const Affine& view)
{
    // Without sprites the particles are still simulated, but their sprite index of 0 must not be
    // used.
    if (sprites.empty())
        return;
    const Affine toScreen = DesignToScreen(view);
    for (const Particle& particle : particles)
        painter.Draw(sprites[particle.sprite], toScreen * MatrixOf(particle), ColorOf(particle));
}

Rect ParticleSystem::Bounds() const
{
    // With the identity as view, the result is in world space.
    const Affine toWorld = DesignToScreen({});
    std::optional<Rect> bounds;
    for (const Particle& particle : particles) {
        const Rect picture = sprites.empty() ? Rect() : sprites[particle.sprite].LocalRect();
        const Rect placed = (toWorld * MatrixOf(particle)).Bounds(picture);
        // Starts from the first particle and not from an empty rectangle, which would pull the
        // origin into the bounds.
        bounds = bounds ? bounds->Joined(placed) : placed;
    }
    return bounds.value_or(Rect::Around(Owner().Position(), Vec2(0)));
}

} // namespace tapgrove
