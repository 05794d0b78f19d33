#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace Engine {

/// A particle emitter simulated as plain data: particles leave the object's
/// position in a cone around its up axis, fall with gravity and die at the
/// end of their lifetime.
///
/// The renderer draws `particles()`; the simulation runs in `Update` on the
/// scaled frame time (unless `ignoreTimeScale`). A system that does not
/// loop emits for `duration` seconds and then only lets its particles live
/// out.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        Color color = Color::White();
        float size = 1.0f;
        float lifetime = 1.0f;
        float age = 0.0f;
    };
    /// `count` particles at once when the cycle's time reaches `time`.
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    ParticleSystem() = default;
    ~ParticleSystem() override = default;

    // --- main ----------------------------------------------------------------
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    /// Multiplies the world's gravity (9.81 units per second squared, down).
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    /// Starts playing when the object first runs.
    bool playOnAwake = true;
    bool ignoreTimeScale = false;
    // --- emission and shape ----------------------------------------------------
    /// Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    /// Half-angle in degrees of the emission cone around the local up axis.
    float shapeAngle = 25.0f;
    /// Seed of the directions, so a run repeats.
    std::uint32_t randomSeed = 1;

    /// Starts emitting from the beginning of a cycle; with `withChildren`
    /// the particle systems of the children too.
    void Play(bool withChildren = true);
    /// Stops emitting; the live particles live out unless cleared.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);

    /// Emitting, or still holding live particles (here or, with
    /// `withChildren`, in a child system).
    bool IsAlive(bool withChildren = true) const;
    /// Between `Play` and `Stop` (or the end of a non-looping system's
    /// particles).
    bool isPlaying() const { return playing; }
    bool isEmitting() const;
    /// Seconds into the current cycle.
    float time() const { return cycleTime; }
    const std::vector<Particle>& particles() const { return live; }
    int particleCount() const { return static_cast<int>(live.size()); }

    void Start() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> _Children();
    std::vector<const ParticleSystem*> _Children() const;
    void _Simulate(float delta);
    void _EmitBetween(float from, float to, bool inclusiveFrom);

    std::vector<Particle> live;
    std::mt19937 random{1u};
    bool seeded = false;
    bool playing = false;
    bool emitting = false;
    float cycleTime = 0.0f;
    float emissionDebt = 0.0f;
    bool cycleStart = false;
};

} // namespace Engine
