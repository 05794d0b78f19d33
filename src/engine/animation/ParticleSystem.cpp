/*
 * Emits particles from bursts and a steady rate, moves them under gravity and removes them when
 * their lifetime is over. `Play` and `Stop` set flags and `Update` does the work: it simulates the
 * live particles, then walks the emission cycle in spans that `_EmitBetween` turns into `Emit`
 * calls. `emitting` ends with the cycle of a system that does not loop, while `playing` lasts
 * until its last particle is gone.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

constexpr float Gravity = 9.81f;
constexpr float Pi = 3.14159265358979f;

} // namespace

std::vector<ParticleSystem*> ParticleSystem::_Children()
{
    std::vector<ParticleSystem*> found = gameObject().GetComponentsInChildren<ParticleSystem>(true);
    // The search can return this system too; the callers handle it themselves and must not get it
    // twice.
    found.erase(std::remove(found.begin(), found.end(), this), found.end());
    return found;
}

std::vector<const ParticleSystem*> ParticleSystem::_Children() const
{
    std::vector<const ParticleSystem*> found;
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (system != this) {
            found.push_back(system);
        }
    }
    return found;
}

void ParticleSystem::Play(bool withChildren)
{
    if (!seeded) {
        // Seeding happens on first use, here or in `Emit`, so a later `Play` continues the random
        // sequence instead of repeating it.
        random.seed(randomSeed);
        seeded = true;
    }
    // Calling `Play` on a system that is already playing leaves its cycle where it is.
    if (!playing) {
        playing = true;
        emitting = true;
        cycleTime = 0.0f;
        emissionDebt = 0.0f;
        cycleStart = true;
    }
    if (withChildren) {
        for (ParticleSystem* child : _Children()) {
            // The list already comes from the search below this object, so a child is not asked to
            // search again.
            child->Play(false);
        }
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior)
{
    playing = false;
    emitting = false;
    // Without clearing, the live particles stay and `Update` moves them until they expire.
    if (behavior == StopBehavior::StopEmittingAndClear) {
        live.clear();
    }
    if (withChildren) {
        for (ParticleSystem* child : _Children()) {
            child->Stop(false, behavior);
        }
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    live.clear();
    if (withChildren) {
        for (ParticleSystem* child : _Children()) {
            child->Clear(false);
        }
    }
}

bool ParticleSystem::isEmitting() const
{
    return playing && emitting;
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (isEmitting() || !live.empty()) {
        return true;
    }
    if (withChildren) {
        for (const ParticleSystem* child : _Children()) {
            if (child->IsAlive(false)) {
                return true;
            }
        }
    }
    return false;
}

void ParticleSystem::Emit(int count)
{
    if (!seeded) {
        random.seed(randomSeed);
        seeded = true;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Transform& node = transform();
    const Vector3 origin = node.position();
    const Quaternion rotation = node.rotation();
    // The angle is measured from the axis to the rim: 0 sends all particles straight along it, 90
    // fills a half sphere and 180 a whole one.
    const float cone = std::clamp(shapeAngle, 0.0f, 180.0f) * Pi / 180.0f;
    // Particles over the limit are dropped, not emitted later.
    for (int i = 0; i < count && static_cast<int>(live.size()) < maxParticles; ++i) {
        // Uniform over the cone's cap: cos(theta) uniform in [cos(cone), 1].
        const float cosTheta = 1.0f - unit(random) * (1.0f - std::cos(cone));
        // Rounding could push the difference below zero, and the root would then be NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = unit(random) * 2.0f * Pi;
        // The cone opens along local +Y; the object's rotation turns it below.
        const Vector3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * startSpeed;
        p.color = startColor;
        p.size = startSize;
        p.lifetime = std::max(0.0f, startLifetime);
        live.push_back(p);
    }
}

void ParticleSystem::_EmitBetween(float from, float to, bool inclusiveFrom)
{
    for (const Burst& burst : bursts) {
        const bool after = inclusiveFrom ? burst.time >= from : burst.time > from;
        if (after && burst.time <= to) {
            Emit(burst.count);
        }
    }
    // Carries the fraction of a particle over to later frames. A rate of 10 at 0.016 s per frame
    // adds 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    emissionDebt += std::max(0.0f, rateOverTime) * (to - from);
    const int whole = static_cast<int>(emissionDebt);
    if (whole > 0) {
        emissionDebt -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::_Simulate(float delta)
{
    const Vector3 gravity(0.0f, -Gravity * gravityModifier, 0.0f);
    for (Particle& p : live) {
        p.age += delta;
        // Velocity changes before position, so the move already includes this frame's gravity.
        p.velocity += gravity * delta;
        p.position += p.velocity * delta;
    }
    live.erase(
        std::remove_if(live.begin(), live.end(), [](const Particle& p) { return p.age >= p.lifetime; }), live.end());
}

void ParticleSystem::Start()
{
    if (playOnAwake && !playing) {
        Play(false);
    }
}

void ParticleSystem::Update()
{
    const float delta = std::max(0.0f, ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Old particles move first, so the ones born this frame start at the
    // emitter.
    _Simulate(delta);
    // Comes after the simulation, so that particles left over from `Stop` still age and disappear.
    if (!playing) {
        return;
    }
    if (emitting) {
        float from = cycleTime;
        float to = cycleTime + delta;
        bool inclusive = cycleStart;
        cycleStart = false;
        // A duration of zero would never shrink `to`, and the loop below would not end.
        const float length = std::max(duration, 1e-4f);
        // One long frame can cover several cycles: with duration 1, cycle time 0.9 and a delta of
        // 1.3, it emits for (0.9, 1], [0, 1] and finally [0, 0.2].
        while (to >= length) {
            _EmitBetween(from, length, inclusive);
            if (!loop) {
                emitting = false;
                break;
            }
            to -= length;
            from = 0.0f;
            // A new cycle includes its start, so a burst at time 0 fires in each one.
            inclusive = true;
        }
        if (emitting) {
            _EmitBetween(from, to, inclusive);
            cycleTime = to;
        } else {
            cycleTime = length;
        }
    }
    // From here on `Play` starts a fresh cycle, as `playing` is off again.
    if (!emitting && live.empty()) {
        playing = false;
    }
}

} // namespace Engine
