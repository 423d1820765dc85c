#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace tapgrove {

/// Emits and draws particles, in game time, starting afresh whenever it is enabled. Particles move with the object;
/// lengths are world units, and `docs/content.md` describes the fields.
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        static void Describe(Fields<Burst>& fields);

        /// After the start delay.
        float time = 0;
        int count = 1;
    };

    static void Describe(Fields<ParticleSystem>& fields);

    void OnEnable() override;
    void OnUpdate() override;
    void Draw(Painter& painter, const Affine& view) override;
    Rect Bounds() const override;

    bool Loops() const { return loop; }
    float Duration() const { return duration; }
    float LongestStartDelay() const;
    /// The longest lifetime that a particle can start with.
    float LongestLifetime() const;
    bool IsEmissionEnabled() const { return emission; }
    const std::vector<Burst>& Bursts() const { return bursts; }

    float SimulationSpeed() const { return simulationSpeed; }
    void SetSimulationSpeed(float value) { simulationSpeed = value > 0 ? value : 0; }

    int ParticleCount() const { return static_cast<int>(particles.size()); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float size;
        float age;
        float lifetime;
        std::size_t sprite;
    };

    void Simulate(float seconds);
    void MoveParticles(float seconds);
    /// What is due from `from` up to, but not at, `to`, both counted within one round.
    void EmitBetween(float from, float to);
    void Emit(int count, float time);
    /// From the particle's own space to the object's, both in design units.
    Affine MatrixOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    // A `Vec2` here is a range to draw from, except for `area`.
    bool loop = false;
    bool prewarm = false;
    float duration = 1;
    Vec2 startDelay{0};
    float simulationSpeed = 1;

    bool emission = true;
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;
    Vec2 area{0};

    std::vector<Sprite> sprites;
    Vec2 lifetime{1};
    Curve lifetimeOverDuration;
    Vec2 speed{0};
    Vec2 direction{0, 360};
    Vec2 size{1};
    Vec2 rotation{0};
    Vec2 spin{0};
    float gravity = 0;
    float drag = 0;

    Color color;
    Curve alphaOverLife;
    Curve sizeOverLife;

    std::vector<Particle> particles;
    /// Within the current round; negative during the start delay.
    float clock = 0;
    /// The fraction of a particle that `rate` still owes.
    float owed = 0;
};

} // namespace tapgrove
