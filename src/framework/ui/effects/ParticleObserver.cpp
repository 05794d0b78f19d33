#include "framework/ui/effects/ParticleObserver.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Client::Framework {

void ParticleObserver::Completed(Callback callback)
{
    active = true;
    onCompleted = std::move(callback);
    particles.clear();
    for (Engine::ParticleSystem* system : gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        // A pooled effect runs its systems' first start only once; a reused
        // one is started again here, as a fresh one starts by itself.
        if (system->playOnAwake && !system->isPlaying()) {
            system->Play(false);
        }
        particles.emplace_back(system);
    }
}

void ParticleObserver::Update()
{
    if (!active) {
        return;
    }
    for (const auto& system : particles) {
        if (system && system->IsAlive()) {
            return;
        }
    }
    active = false;
    Callback completed = onCompleted;
    completed();
}

} // namespace Client::Framework
